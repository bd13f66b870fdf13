// SPDX-License-Identifier: MIT
#include "krResizeRule.h"

#include "tsCustomView.h"

#include <QWidget>

namespace krResizeRule {
namespace {

// The main frame stands this far from the form's left and top edges in every
// form; the rule keeps the same margin at the right and bottom.
constexpr int margin = 10;
constexpr QSize margins(2 * margin, 2 * margin);

} // namespace

QSize contentsSize(const QSize& design)
{
    return design + margins;
}

void apply(const tsCustomView& view, QWidget* form, QWidget* mainFrame)
{
    // The viewport as the scroll bars that the contents need leave it: a
    // horizontal bar narrows the height as a vertical one does the width.
    const QSize port = view.viewportSize(view.contentsWidth(), view.contentsHeight());
    const QSize design = view.getDesignSize();
    // The frame's margin as it stands: a host that scales the panel scales
    // it with the rest.
    const QSize kept(2 * mainFrame->x(), 2 * mainFrame->y());
    form->resize(port.expandedTo(design + kept));
    mainFrame->resize((port - kept).expandedTo(design));
}

} // namespace krResizeRule
