// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QKeyEvent>

// Number boxes read numbers in the C locale, with "." as the decimal point,
// while a keypad's decimal key types the mark of its keyboard layout (","
// on a German one). A box that takes numbers hands its key presses through
// here, so that the keypad's key types the point the box reads; the main
// keyboard's "," stays what it is.
namespace tsKeypadDecimal {

// True for the keypad's decimal key when it types anything but ".".
TSHOST_EXPORT bool typesOtherMark(const QKeyEvent* event);

// The same key press typing "." instead.
TSHOST_EXPORT QKeyEvent asPoint(const QKeyEvent* event);

} // namespace tsKeypadDecimal
