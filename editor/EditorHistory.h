// SPDX-License-Identifier: MIT
#pragma once

#include <QDockWidget>
#include <QPointer>

class QUndoCommand;
class QUndoStack;
class QUndoView;

// The undo stack of the open scene as a list of its steps, by their names,
// beside the window: picking a step undoes or redoes every step up to it.
// It follows the scene the window holds (open, new, recover).
class EditorHistory : public QDockWidget
{
    Q_OBJECT
public:
    explicit EditorHistory(QWidget* parent = nullptr);

    void setStack(QUndoStack* stack);
    QUndoView* view() const { return steps; }
    // Shows the list and puts the focus in it.
    void showSteps();
    // Sets the texts in the current language.
    void retranslate();

signals:
    // The user moved the scene to another step through the list; step is
    // the last one undone or redone on the way.
    void jumped(const QUndoCommand* step);

private:
    void indexChanged(int index);

    QUndoView* steps;
    // The session that owns the stack goes with its scene.
    QPointer<QUndoStack> stack;
    // The stack's index as last seen: where a jump started.
    int shown = 0;
};
