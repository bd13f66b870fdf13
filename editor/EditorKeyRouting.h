// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// Where the keyboard goes in the editor's window, across its panes (the
// object list, the view on show, the call table):
// - F6 and Shift+F6 move the focus from pane to pane, to the pane's entry,
//   as other desktop programs do, so that the keyboard crosses a long
//   panel in one key;
// - Tab walks every pane's stops in order, the view's own tab order
//   included, where the focus chain alone would visit the table first;
// - Undo and Redo in a text box undo its typing while it has some, and the
//   scene otherwise; Shift+F10 opens the focus widget's context menu.
class EditorKeyRouting : public QObject
{
public:
    struct Pane
    {
        QWidget* area;          // what holds the pane's widgets
        QWidget* entry;         // where F6 puts the focus in it
        QList<QWidget*> stops;  // where Tab goes in it, in order
    };
    // The panes as they are now, in order; asked on each key, as the view
    // on show changes.
    using Panes = std::function<QList<Pane>()>;

    EditorKeyRouting(QWidget* window, Panes panes);

    // Focuses the pane after (forward) or before the one with the focus;
    // from outside every pane, the first or the last.
    void movePane(bool forward);
    // The window's Tab and Shift+Tab: false, moving nothing, where the focus
    // is on no stop of a pane.
    bool focusNextPrevChild(bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    Panes panes;
};
