// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QByteArray>

class tsObject;
class tsToolBasedEditor;

// The entries of one repeated call of an object ("addVertex") as table rows,
// one column per value, read from the object whenever the view asks: a long
// list costs no widgets and no copies. Edited cells are written back.
class GenericEntryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    GenericEntryModel(tsObject* object, const QByteArray& call, tsToolBasedEditor* editor, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The object may have changed: a new number of entries resets the rows,
    // otherwise the view repaints the rows it shows.
    void refresh();

private:
    tsObject* object;
    QByteArray call;
    tsToolBasedEditor* editor;
    int columns;
    int rows;
};
