// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QWidget;
class tsCustomView;

namespace krResizeRule {

// The scroll contents of a panel: the design size and the 10-pixel margin
// that the main frame keeps on each side of the form, so that scrolling to
// the end brings the frame's right and bottom edges into view.
QSize contentsSize(const QSize& design);

// Keeps a panel's form filling the visible area: the form takes the viewport
// size, its main frame the viewport less the margin at the right and bottom.
// Neither gets smaller than it is at the design size (the form the contents
// size, the frame the design size); the scroll bars then scroll over them.
// The viewport is the one the view has with the scroll bars its contents
// need. The contents size stays as set at construction.
void apply(const tsCustomView& view, QWidget* form, QWidget* mainFrame);

} // namespace krResizeRule
