// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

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
    // without selectionChanged: the caller shows it. One the filter leaves
    // out is made current again when a filter lists it.
    void setCurrent(const tsObject* object);
    // The objects selected (Ctrl+click, Shift+click, Shift+arrows, Ctrl+A),
    // in scene order: what the commands on objects act on.
    std::vector<tsObject*> selectedObjects() const;
    // Selects exactly these objects where they are listed, the first of
    // them current, without selectionChanged; as setCurrent, a filter keeps
    // them.
    void setSelected(const std::vector<tsObject*>& objects);
    // The object of a row, null outside the rows.
    tsObject* objectAt(int row) const;

    // Sets the texts in the current language.
    void retranslate();

signals:
    // The user changed the selection (click, keys): the objects to show.
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);
    // Selects the chosen objects where they are listed, else none.
    void showChosen();

    ObjectListModel* rows;
    QLineEdit* filter;
    QListView* list;
    // What the user or the window picked last: the selection a filter keeps.
    std::vector<const tsObject*> chosen;
};
