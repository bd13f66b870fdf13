// SPDX-License-Identifier: MIT
#include "ObjectListModel.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsScene.h"

#include <algorithm>

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether the UTF-8 text holds the needle (ASCII, lower case) in any case.
// Bytes of other characters never equal an ASCII byte, so comparing bytes
// is exact here; it keeps a keystroke in a filter of a large scene from
// making a string of every name.
bool holdsAscii(const char* text, const QByteArray& needle)
{
    const qsizetype n = needle.size();
    for (const char* at = text; *at; ++at) {
        qsizetype i = 0;
        while (i < n && at[i] && asciiLower(at[i]) == needle[i])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

bool isAscii(const char* text)
{
    for (; *text; ++text) {
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    }
    return true;
}

bool holds(const char* text, const QString& needle, const QByteArray& asciiNeedle)
{
    if (!asciiNeedle.isEmpty())
        return holdsAscii(text, asciiNeedle);
    // A needle with other characters: only a text that has some can hold it.
    return !isAscii(text) && QString::fromUtf8(text).contains(needle, Qt::CaseInsensitive);
}

} // namespace

void ObjectListModel::setScene(const tsScene* to)
{
    beginResetModel();
    scene = to;
    setNeedle(needle);
    rows = matching();
    typed.clear();
    endResetModel();
}

template <class At>
void ObjectListModel::follow(int count, At at)
{
    const int listed = int(rows.size());
    int head = 0;
    while (head < count && head < listed && at(head) == rows[size_t(head)])
        ++head;
    int tail = 0;
    while (tail < count - head && tail < listed - head && at(count - 1 - tail) == rows[size_t(listed - 1 - tail)])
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
            added.push_back(at(i));
        rows.insert(rows.begin() + head, added.begin(), added.end());
        endInsertRows();
    } else if (head == count && count == listed && count > 0) {
        // The same objects: one was renamed, and its label reads the new
        // name. Views repaint the rows they show.
        emit dataChanged(index(0), index(count - 1), { Qt::DisplayRole });
    }
}

void ObjectListModel::sync()
{
    if (!scene)
        return;
    // A paste may bring a class and its undo take it out again: which
    // classes the filter matches is looked at anew.
    setNeedle(needle);
    if (needle.isEmpty()) {
        follow(scene->getNumObjects(), [this](int i) { return scene->getObject(i); });
        return;
    }
    const std::vector<tsObject*> listed = matching();
    follow(int(listed.size()), [&listed](int i) { return listed[size_t(i)]; });
    typed.assign(1, { needle, rows });
}

void ObjectListModel::setFilter(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == needle)
        return;
    setNeedle(trimmed);
    // Texts typed before that this one holds match more rows than it does:
    // the last of them is where to look.
    while (!typed.empty() && !needle.contains(typed.back().needle, Qt::CaseInsensitive))
        typed.pop_back();
    std::vector<tsObject*> listed;
    if (needle.isEmpty()) {
        listed = matching();
    } else if (!typed.empty() && typed.back().needle.compare(needle, Qt::CaseInsensitive) == 0) {
        listed = typed.back().rows;
    } else {
        listed = matching(typed.empty() ? nullptr : &typed.back().rows);
        typed.push_back({ needle, listed });
    }
    beginResetModel();
    rows = std::move(listed);
    endResetModel();
}

void ObjectListModel::setNeedle(const QString& text)
{
    needle = text;
    asciiNeedle.clear();
    if (isAscii(needle.toUtf8().constData()))
        asciiNeedle = needle.toLatin1().toLower();
    matchedClasses.clear();
    for (int i = 0; scene && !needle.isEmpty() && i < scene->getNumClasses(); ++i) {
        if (holds(scene->getClass(i)->getName(), needle, asciiNeedle))
            matchedClasses.push_back(scene->getClass(i));
    }
}

bool ObjectListModel::matches(const tsObject* object) const
{
    return needle.isEmpty()
        || std::find(matchedClasses.begin(), matchedClasses.end(), object->getClassInfo()) != matchedClasses.end()
        || holds(object->getName(), needle, asciiNeedle);
}

std::vector<tsObject*> ObjectListModel::matching(const std::vector<tsObject*>* among) const
{
    std::vector<tsObject*> listed;
    if (among) {
        for (tsObject* o : *among) {
            if (matches(o))
                listed.push_back(o);
        }
        return listed;
    }
    const int count = scene ? scene->getNumObjects() : 0;
    listed.reserve(size_t(needle.isEmpty() ? count : 0));
    for (int i = 0; i < count; ++i) {
        tsObject* o = scene->getObject(i);
        if (matches(o))
            listed.push_back(o);
    }
    return listed;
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

QModelIndex ObjectListModel::index(int row, int column, const QModelIndex& parent) const
{
    return row >= 0 && size_t(row) < rows.size() && column == 0 && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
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
