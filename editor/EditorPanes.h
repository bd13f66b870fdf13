// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

// F6 and Shift+F6 move the focus from pane to pane of a window (in the
// editor: the object list, the view on show, the call table), as other
// desktop programs do, so that the keyboard crosses a long panel in one key.
// The focus goes to the pane's first stop.
class EditorPanes : public QObject
{
public:
    struct Pane
    {
        QWidget* area;  // what holds the pane's widgets
        QWidget* entry; // where the focus goes into it
    };
    // The panes as they are now, in order; asked on each key, as the view
    // on show changes.
    using Panes = std::function<QList<Pane>()>;

    EditorPanes(QWidget* window, Panes panes);

    // Focuses the pane after (forward) or before the one with the focus;
    // from outside every pane, the first or the last.
    void move(bool forward);

private:
    Panes panes;
};
