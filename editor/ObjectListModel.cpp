// SPDX-License-Identifier: MIT
#include "ObjectListModel.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsScene.h"

#include <algorithm>

void ObjectListModel::setScene(const tsScene* to)
{
    beginResetModel();
    scene = to;
    rows.clear();
    const int count = scene ? scene->getNumObjects() : 0;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back(scene->getObject(i));
    endResetModel();
}

void ObjectListModel::sync()
{
    if (!scene)
        return;
    const int count = scene->getNumObjects();
    const int listed = int(rows.size());
    int head = 0;
    while (head < count && head < listed && scene->getObject(head) == rows[size_t(head)])
        ++head;
    int tail = 0;
    while (tail < count - head && tail < listed - head && scene->getObject(count - 1 - tail) == rows[size_t(listed - 1 - tail)])
        ++tail;
    if (head < listed - tail) {
        beginRemoveRows(QModelIndex(), head, listed - tail - 1);
        rows.erase(rows.begin() + head, rows.begin() + (listed - tail));
        endRemoveRows();
    }
    if (head < count - tail) {
        beginInsertRows(QModelIndex(), head, count - tail - 1);
        std::vector<tsObject*> added;
        for (int i = head; i < count - tail; ++i)
            added.push_back(scene->getObject(i));
        rows.insert(rows.begin() + head, added.begin(), added.end());
        endInsertRows();
    } else if (head == count && count == listed && count > 0) {
        // The same objects: one was renamed, and its label reads the new
        // name. Views repaint the rows they show.
        emit dataChanged(index(0), index(count - 1), { Qt::DisplayRole });
    }
}

tsObject* ObjectListModel::object(int row) const
{
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)] : nullptr;
}

int ObjectListModel::row(const tsObject* object) const
{
    const auto it = std::find(rows.begin(), rows.end(), object);
    return object && it != rows.end() ? int(it - rows.begin()) : -1;
}

int ObjectListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    const tsObject* o = object(index.row());
    if (!o || role != Qt::DisplayRole)
        return QVariant();
    return QStringLiteral("%1  %2").arg(QString::fromUtf8(o->getName()), QString::fromUtf8(o->getClassInfo()->getName()));
}
