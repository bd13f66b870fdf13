// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <vector>

class QTableView;
class QToolButton;
class tsArrayCellDelegate;
class tsArrayModel;
class tsObject;

// The entries of a repeated call ("addVertex") as a table: one row per
// entry, one column per value. Rows are added after the selected one (Insert,
// or the + button) with initial values and removed (Delete, or the - button);
// the new row, or the one that took the removed row's place, is selected.
// The selected row moves up and down (Alt+Up, Alt+Down, or the arrow
// buttons), and stays selected. A
// model serves the rows, so a long list costs no more widgets than a short
// one. Cells take only text that fits their value's type and range; a file
// cell shows the file's name, its full path as tooltip, and stores a file
// inside the scene's folder relative to it.
class TSHOST_EXPORT tsArray : public QWidget, public tsCustomWidget
{
    Q_OBJECT
public:
    enum WidgetType {
        TextCell = 0, // the value's text, edited in place
        FileCell = 3, // a file name, edited in place or chosen with a file dialog
    };

    explicit tsArray(QWidget* parent = nullptr, const char* name = nullptr);
    ~tsArray() override;

    void addColumn(const char* title, WidgetType type, float width);
    int columnCount() const { return int(columns.size()); }
    QString columnTitle(int column) const;
    // A new title for a column, as after a change of language.
    void setColumnTitle(int column, const char* title);
    WidgetType columnWidgetType(int column) const;
    // -1 stretches the column over the free width.
    float columnWidth(int column) const;

    int rowCount() const { return rows; }
    QTableView* tableView() const { return table; }
    // The user's row edits: each writes and notifies the view.
    bool addRow();
    bool removeRow(int row);
    // Moves a row one place up (offset -1) or down (+1).
    bool moveRow(int row, int offset);
    bool setCell(int row, int column, const QByteArray& text);
    bool resetCell(int row, int column);
    // The cell under a point of this widget (invalid where there is none).
    QModelIndex cellAt(const QPoint& position) const;
    // The file of the shown object's scene (empty when it has none).
    QString sceneFile() const;

    bool isArrayWidget() const override { return true; }
    using QWidget::update;
    void update(tsCustomView* view, tsProperty* property) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class tsArrayCellDelegate;
    friend class tsArrayModel;
    // The buttons' tooltips in the current language.
    void retranslate();
    // The arrows are offered where the current row can move that way.
    void enableMoveButtons();
    // The table takes the focus for the array, so a screen reader meets it
    // and not the array: it carries the array's name, else its caption's.
    void nameTable();
    void fitRowHeight();
    struct Column
    {
        QString title;
        WidgetType type;
        float width;
    };

    void chooseFile(int row, int column);
    void selectRow(int row);
    tsProperty* entry(int row) const;
    // The value a cell shows and edits (null where the row has none).
    tsPropVal* cellValue(int row, int column) const;

    std::vector<Column> columns;
    // True when objects edited together hold other rows than the first.
    bool rowsDiffer() const;
    // The rows the model shows: the entries of the shown object when last updated.
    const tsObject* shownObject = nullptr;
    int rows = 0;
    tsArrayModel* model;
    QTableView* table;
    QToolButton* addButton;
    QToolButton* removeButton;
    QToolButton* upButton;
    QToolButton* downButton;
};
