// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// The forms' fixed geometry was laid out for the frame margins of the Fusion
// style: a style with wider margins (the Adwaita styles) leaves the narrow
// number boxes too little room and cuts their values ("0.0" for 0.05), and
// folds the spin boxes' arrows. A form therefore draws its text and spin
// boxes and its frames, and those made in it later, with Fusion whatever the
// application's style is, in the application's palette, so that a dark theme
// stays dark; everything else keeps the application's style. Under Fusion
// itself nothing changes.
namespace krFormStyle {

void keep(QWidget* form);

} // namespace krFormStyle
