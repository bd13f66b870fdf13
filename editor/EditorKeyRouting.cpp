// SPDX-License-Identifier: MIT
#include "EditorKeyRouting.h"

#include "tsTabStops.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

EditorKeyRouting::EditorKeyRouting(QWidget* window, Panes panes)
    : QObject(window)
    , window(window)
    , panes(std::move(panes))
{
    for (const bool forward : { true, false }) {
        auto* action = new QAction(window);
        action->setObjectName(forward ? QStringLiteral("actionNextPane") : QStringLiteral("actionPreviousPane"));
        action->setShortcut(forward ? QKeySequence(Qt::Key_F6) : QKeySequence(Qt::SHIFT | Qt::Key_F6));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, forward] { movePane(forward); });
        window->addAction(action);
    }
    qApp->installEventFilter(this);
}

void EditorKeyRouting::movePane(bool forward)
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
    const qsizetype to = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    list[to].entry->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool EditorKeyRouting::focusNextPrevChild(bool next)
{
    QList<QWidget*> stops;
    for (const Pane& pane : panes()) {
        for (QWidget* stop : pane.stops) {
            if (stop && stop->isVisible() && stop->isEnabled())
                stops.append(stop);
        }
    }
    QWidget* to = tsTabStops::next(stops, window->focusWidget(), next);
    if (!to)
        return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool EditorKeyRouting::eventFilter(QObject* watched, QEvent* event)
{
    // A text box takes Undo and Redo for its own typing. Where it has none
    // to undo (just shown, or undone back to where it started), the keys
    // undo the scene, as everywhere else in the window.
    // In a spin box the keys always undo the scene: its own typing history
    // is not what a user means to undo once the number is in.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* spin = qobject_cast<QAbstractSpinBox*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo);
        if (spin && window->isAncestorOf(spin) && (undo || redo))
            return true;
        if (box && window->isAncestorOf(box) && !qobject_cast<QAbstractSpinBox*>(box->parentWidget())) {
            if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable()))
                return true;
        }
    }
    // Shift+F10 asks for the context menu of the widget with the focus, as
    // the Menu key does: the keyboard's way to "Reset to default".
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier && widget && window->isAncestorOf(widget)) {
            const QPoint at = widget->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
            QCoreApplication::sendEvent(widget, &menu);
            return true;
        }
    }
    return false;
}
