// SPDX-License-Identifier: MIT
#include "krResizeRule.h"

#include "tsCustomView.h"

namespace krResizeRule {

void apply(const tsCustomView& view, QWidget* form, QWidget* mainFrame)
{
    // The viewport that contents of the current height would leave: width 0
    // asks for no horizontal scroll bar, so only a vertical one that the
    // height needs narrows it.
    const QSize port = view.viewportSize(0, view.contentsHeight());
    const QSize design = view.getDesignSize();
    form->resize(port.expandedTo(design));
    mainFrame->resize(QSize(port.width() - 20, port.height() - 20).expandedTo(design));
}

} // namespace krResizeRule
