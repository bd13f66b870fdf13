// SPDX-License-Identifier: MIT
#pragma once

#include "krOverlayPanel.h"

// The form is the panel's own: users of the panel need only its name.
class krOverlayPointToPointForm;

// The panel of a point-to-point overlay: a line between a head and a tail
// object, with its channels, colour, distance display and blinking.
class krOverlayPointToPointImpl : public krOverlayPanel<krOverlayPointToPointForm>
{
    Q_OBJECT
public:
    krOverlayPointToPointImpl(tessoraWindow* window, tsToolBasedEditor* editor);
};
