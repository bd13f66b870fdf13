// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>

#include <vector>

class tsObject;
class tsScene;

// The scene's objects as the rows of a list, in scene order, each shown as
// its name and class. Told after each change of the scene's objects, it
// takes and makes only the rows between the unchanged head and tail of the
// list, so that a command in a large scene costs the rows it touches and a
// view keeps its selection and scroll position.
class ObjectListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Lists the scene's objects anew (null: none).
    void setScene(const tsScene* scene);
    // Objects were added, removed or renamed.
    void sync();

    // Null outside the rows.
    tsObject* object(int row) const;
    // -1 for an object not listed.
    int row(const tsObject* object) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const tsScene* scene = nullptr;
    // The object of each row, as the scene held them when last told.
    std::vector<tsObject*> rows;
};
