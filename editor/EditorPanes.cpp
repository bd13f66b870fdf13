// SPDX-License-Identifier: MIT
#include "EditorPanes.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

// Adds two window-wide shortcuts that move the focus between panes. Each key press asks the panes
// callback anew, leaves out panes whose entry is null, hidden or disabled, and steps through the
// rest in a circle.
EditorPanes::EditorPanes(QWidget* window, Panes panes) : QObject(window), panes(std::move(panes))
{
    for (const bool forward : { true, false }) {
        auto* action = new QAction(window);
        action->setObjectName(forward ? QStringLiteral("actionNextPane") : QStringLiteral("actionPreviousPane"));
        action->setShortcut(forward ? QKeySequence(Qt::Key_F6) : QKeySequence(Qt::SHIFT | Qt::Key_F6));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, forward] { move(forward); });
        window->addAction(action);
    }
}

void EditorPanes::move(bool forward)
{
    QList<Pane> list;
    for (const Pane& pane : panes()) {
        if (pane.entry && pane.entry->isVisible() && pane.entry->isEnabled())
            list.append(pane);
    }
    if (list.isEmpty())
        return;
    const QWidget* focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < list.size() && at < 0; ++i) {
        if (focus && (list[i].area == focus || list[i].area->isAncestorOf(focus)))
            at = i;
    }
    const qsizetype n = list.size();
    // Adding n - 1 modulo n steps back by one without going negative: with three panes, going back
    // from 0 gives (0 + 2) % 3 = 2, the last.
    const qsizetype to = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    list[to].entry->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
