// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class ObjectListModel;
class QListView;
class tsObject;
class tsScene;

// The pane of the scene's objects, one row each, and the object the user
// picked in it. The rows follow the scene as it is told of each change; the
// window shows the view of the picked object.
class EditorObjectList : public QWidget
{
    Q_OBJECT
public:
    explicit EditorObjectList(QWidget* parent = nullptr);

    QListView* view() const { return list; }
    ObjectListModel* model() const { return rows; }

    // Lists the scene's objects, none current.
    void setScene(const tsScene* scene);
    // Objects were added, removed or renamed: the rows follow, the current
    // one stays where it is still listed.
    void sync();

    // The current object, null for none.
    tsObject* current() const;
    int currentRow() const;
    // Makes the object the current and only selected one (null: none),
    // without currentChanged: the caller shows it.
    void setCurrent(const tsObject* object);
    // The object of a row, null outside the rows.
    tsObject* objectAt(int row) const;

    // Sets the texts screen readers announce in the current language.
    void retranslate();

signals:
    // The user moved the current row (click, keys): the object to show.
    void currentChanged(tsObject* object);

private:
    ObjectListModel* rows;
    QListView* list;
};
