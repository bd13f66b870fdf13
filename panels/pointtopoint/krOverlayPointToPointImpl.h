// SPDX-License-Identifier: MIT
#pragma once

#include "krOverlayPanel.h"
#include "krOverlayPointToPointForm.h"

// The panel of a point-to-point overlay: a line between a head and a tail
// object, with its channels, colour, distance display and blinking.
class krOverlayPointToPointImpl : public krOverlayPanel<krOverlayPointToPointForm>
{
    Q_OBJECT
public:
    krOverlayPointToPointImpl(tessoraWindow* window, tsToolBasedEditor* editor);
};
