// SPDX-License-Identifier: MIT
#include "GenericEntryModel.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsToolBasedEditor.h"

// Shows the entries of one call as an editable table without storing their values: reads and
// writes go straight to the object, the row picking the entry and the column the value in it. Only
// the two counts are kept. The column count is fixed at construction, which needs the call to
// exist in the object's class. The row count moves only in refresh, so that must run after entries
// are added or removed.
GenericEntryModel::GenericEntryModel(tsObject* object, const QByteArray& call, tsToolBasedEditor* editor, QObject* parent)
    : QAbstractTableModel(parent), object(object), call(call), editor(editor),
      columns(int(object->getClassInfo()->findCall(call.constData())->args.size())),
      rows(object->getNumEntries(call.constData()))
{
}

int GenericEntryModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : rows;
}

int GenericEntryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant GenericEntryModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const tsProperty* entry = object->getEntry(call.constData(), index.row());
    const tsPropVal* value = entry ? entry->getPropVal(index.column()) : nullptr;
    guString text;
    return value && value->getValue(text) ? QString::fromUtf8(text.c_str()) : QString();
}

bool GenericEntryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    tsProperty* entry = object->getEntry(call.constData(), index.row());
    tsPropVal* propVal = entry ? entry->getPropVal(index.column()) : nullptr;
    // A missing entry or a rejected text ends here, before the editor is told or the view
    // repaints.
    if (!propVal || !propVal->setValue(value.toString().toUtf8().constData()))
        return false;
    if (editor)
        editor->notifyValueChange(propVal, nullptr);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags GenericEntryModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant GenericEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    const tsClassInfo::Call* info = object->getClassInfo()->findCall(call.constData());
    // A value without an argument name is headed by the name of the call.
    const char* argName = info->args[size_t(section)].getArgName();
    return QString::fromUtf8(argName ? argName : info->name.constData());
}

void GenericEntryModel::refresh()
{
    const int now = object->getNumEntries(call.constData());
    if (now != rows) {
        // The old count must stand until the reset has begun, since views may still ask for it.
        // Going from 3 entries to 4 resets; staying at 3 repaints rows 0 to 2.
        beginResetModel();
        rows = now;
        endResetModel();
    } else if (rows > 0 && columns > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
    }
}
