// SPDX-License-Identifier: MIT
#pragma once

#include "krTrackedOverlayPanel.h"

// The form is the panel's own: users of the panel need only its name.
class krOverlay2DTextForm;

// The panel of a 2D text overlay: tracked object, channels, origin, the
// string with its font, height and italic flag, blinking and colour. The
// origin range follows the tracked object.
class krOverlay2DTextImpl : public krTrackedOverlayPanel<krOverlay2DTextForm>
{
    Q_OBJECT
public:
    krOverlay2DTextImpl(tessoraWindow* window, tsToolBasedEditor* editor);

protected slots:
    void doTargetActivated();
};
