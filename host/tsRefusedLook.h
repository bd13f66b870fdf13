// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QColor>

class QPalette;
class QWidget;

// How the host's widgets mark text that they refuse (typed text a value does
// not take, or a stored value outside its range): red text, readable on the
// widget's base, and a thick frame around the widget, which tells the state
// without colour vision. Text that fits takes the colours of the palette.
namespace tsRefusedLook {

// Pure red on a light base; on a dark one, a lighter red that keeps a
// contrast of 4.5 to 1 against it, as body text needs.
TSHOST_EXPORT QColor textColor(const QPalette& palette);

// Marks the widget's text as refused, or takes the mark away: the text
// colour then follows the widget's surroundings again.
TSHOST_EXPORT void show(QWidget* widget, bool refused);

} // namespace tsRefusedLook
