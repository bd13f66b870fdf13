// SPDX-License-Identifier: MIT
#pragma once

class QWidget;
class tsCustomView;

namespace krResizeRule {

// Keeps a panel's form filling the visible area: the form takes the viewport
// size, its main frame the viewport less a 10-pixel margin at the right and
// bottom, and neither ever gets smaller than the design size (the scroll bars
// then scroll over it). The contents size stays the design size.
void apply(const tsCustomView& view, QWidget* form, QWidget* mainFrame);

} // namespace krResizeRule
