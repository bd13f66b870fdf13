// SPDX-License-Identifier: MIT
#include "EditorHistory.h"

#include <QStyle>
#include <QUndoStack>
#include <QUndoView>

EditorHistory::EditorHistory(QWidget* parent)
    : QDockWidget(parent)
    , steps(new QUndoView)
{
    setObjectName(QStringLiteral("HistoryDock"));
    steps->setObjectName(QStringLiteral("HistoryView"));
    // The step that matches the file on disk.
    steps->setCleanIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    setWidget(steps);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    retranslate();
}

void EditorHistory::setStack(QUndoStack* to)
{
    if (stack)
        disconnect(stack, nullptr, this, nullptr);
    stack = to;
    shown = stack ? stack->index() : 0;
    steps->setStack(stack);
    if (stack)
        connect(stack, &QUndoStack::indexChanged, this, &EditorHistory::indexChanged);
}

void EditorHistory::showSteps()
{
    show();
    raise();
    steps->setFocus(Qt::ShortcutFocusReason);
}

void EditorHistory::indexChanged(int index)
{
    const int from = shown;
    shown = index;
    // A step picked in the list; the stack moves for every other command
    // too (an edit, Undo from the menu), while the focus is elsewhere.
    if (!steps->hasFocus() || index == from)
        return;
    emit jumped(stack->command(index < from ? index : index - 1));
}

void EditorHistory::retranslate()
{
    setWindowTitle(tr("History"));
    steps->setEmptyLabel(tr("Before the first change"));
    // What a screen reader announces for the list.
    steps->setAccessibleName(tr("Undo history"));
}
