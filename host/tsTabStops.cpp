// SPDX-License-Identifier: MIT
#include "tsTabStops.h"

#include "tsCustomView.h"
#include "tsCustomWidget.h"

#include <QWidget>

namespace tsTabStops {
namespace {

// Visibility is asked relative to the window, so stops are found even while the window itself is
// not shown. Null gives false.
bool takesTab(const QWidget* w)
{
    return w && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window());
}

} // namespace

QList<QWidget*> of(const tsCustomView& view)
{
    QList<QWidget*> stops;
    for (QWidget* w : view.getTabOrder()) {
        if (takesTab(w) && !stops.contains(w))
            stops.append(w);
    }
    // Bound widgets missing from the tab order follow it; contains keeps one already listed at its
    // first place.
    const tsWidgetList& widgets = view.getWidgetList();
    for (int i = 0; i < widgets.count(); ++i) {
        QWidget* w = widgets.at(i)->getWidget();
        if (takesTab(w) && !stops.contains(w))
            stops.append(w);
    }
    return stops;
}

QWidget* next(const QList<QWidget*>& stops, const QWidget* focus, bool forward)
{
    if (!focus || stops.isEmpty())
        return nullptr;
    // The focus may sit in a part of a stop: a spin box's line edit, a table's viewport.
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size() && at < 0; ++i) {
        if (stops[i] == focus || stops[i]->isAncestorOf(focus) || stops[i]->focusProxy() == focus)
            at = i;
    }
    if (at < 0)
        return nullptr;
    const qsizetype n = stops.size();
    // Going back adds n - 1, which keeps the index from turning negative: of 4 stops, back from 0
    // gives 3 % 4 = 3.
    return stops[(at + (forward ? 1 : n - 1)) % n];
}

} // namespace tsTabStops
