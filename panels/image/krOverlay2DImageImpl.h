// SPDX-License-Identifier: MIT
#pragma once

#include "krTrackedOverlayPanel.h"

// The form is the panel's own: users of the panel need only its name.
class krOverlay2DImageForm;

// The panel of a 2D image overlay: tracked object, channels, origin, scale,
// the image files it cycles through with their timing, and blinking. The
// origin range follows the tracked object.
class krOverlay2DImageImpl : public krTrackedOverlayPanel<krOverlay2DImageForm>
{
    Q_OBJECT
public:
    krOverlay2DImageImpl(tessoraWindow* window, tsToolBasedEditor* editor);

protected slots:
    void doTargetActivated();
};
