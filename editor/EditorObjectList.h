// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class ObjectListModel;
class QLineEdit;
class QListView;
class tsObject;
class tsScene;

// The pane of the scene's objects, one row each, under a filter box that
// narrows them by name or class as one types, and the object the user
// picked in it. The rows follow the scene as it is told of each change; the
// window shows the view of the picked object.
class EditorObjectList : public QWidget
{
    Q_OBJECT
public:
    explicit EditorObjectList(QWidget* parent = nullptr);

    QListView* view() const { return list; }
    QLineEdit* filterBox() const { return filter; }
    ObjectListModel* model() const { return rows; }

    // Lists the scene's objects, none current.
    void setScene(const tsScene* scene);
    // Objects were added, removed or renamed: the rows follow, the current
    // one stays where it is still listed.
    void sync();
    // Puts the focus in the filter box, its text selected to be typed over.
    void focusFilter();

    // The current object, null for none.
    tsObject* current() const;
    int currentRow() const;
    // Makes the object the current and only selected one (null: none),
    // without currentChanged: the caller shows it. One the filter leaves
    // out is made current again when a filter lists it.
    void setCurrent(const tsObject* object);
    // The object of a row, null outside the rows.
    tsObject* objectAt(int row) const;

    // Sets the texts in the current language.
    void retranslate();

signals:
    // The user moved the current row (click, keys): the object to show.
    void currentChanged(tsObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);
    // Makes the chosen object current where it is listed, else none.
    void showChosen();

    ObjectListModel* rows;
    QLineEdit* filter;
    QListView* list;
    // What the user or the window picked last: the selection a filter keeps.
    const tsObject* chosen = nullptr;
};
