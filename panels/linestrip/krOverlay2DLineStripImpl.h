// SPDX-License-Identifier: MIT
#pragma once

#include "krOverlayPanel.h"

// The form is the panel's own: users of the panel need only its name.
class krOverlay2DLineStripForm;

// The panel of a 2D line strip overlay: its tracked object, channels, the
// table of X/Y points, colour and blinking. The tracked object is a plain
// binding here: nothing else on the panel follows it.
class krOverlay2DLineStripImpl : public krOverlayPanel<krOverlay2DLineStripForm>
{
    Q_OBJECT
public:
    krOverlay2DLineStripImpl(tessoraWindow* window, tsToolBasedEditor* editor);
};
