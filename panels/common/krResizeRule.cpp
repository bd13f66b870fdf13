// SPDX-License-Identifier: MIT
#include "krResizeRule.h"

#include "tsCustomView.h"

namespace krResizeRule {

void apply(const tsCustomView& view, QWidget* form, QWidget* mainFrame)
{
    // Contents as high as now and no wider than nothing: the viewport less a
    // vertical scroll bar if the height needs one.
    const QSize port = view.viewportSize(0, view.contentsHeight());
    const QSize design = view.getDesignSize();
    form->resize(port.expandedTo(design));
    mainFrame->resize(QSize(port.width() - 20, port.height() - 20).expandedTo(design));
}

} // namespace krResizeRule
