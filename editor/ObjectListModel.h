// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>

#include <vector>

class tsClassInfo;
class tsObject;
class tsScene;

// The scene's objects as the rows of a list, in scene order, each shown as
// its name and class, narrowed to those whose name or class holds the
// filter text (any case). Told after each change of the scene's objects, it
// takes and makes only the rows between the unchanged head and tail of the
// list, so that a command in a large scene costs the rows it touches and a
// view keeps its selection and scroll position.
//
// A filter typed a key at a time looks only at the rows of the text before
// when it narrows them, and takes back the rows of a text it held when a key
// takes one back, so that a keystroke in a large scene reads the whole scene
// only for a text it had no part of.
class ObjectListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Lists the scene's objects anew (null: none).
    void setScene(const tsScene* scene);
    // Objects were added, removed or renamed.
    void sync();
    // Lists the objects that the text matches; an empty text (or blanks)
    // matches every object.
    void setFilter(const QString& text);
    const QString& filter() const { return needle; }

    // Null outside the rows.
    tsObject* object(int row) const;
    // -1 for an object not listed.
    int row(const tsObject* object) const;

    // The view lays out every row on each change of the rows and asks an
    // index for each: answered here without the base's rowCount() and
    // columnCount() calls, which doubled what a command costs a large scene.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Narrowing
    {
        QString needle;
        std::vector<tsObject*> rows;
    };
    void setNeedle(const QString& text);
    bool matches(const tsObject* object) const;
    // The objects of the list that the filter matches (all of the scene's
    // objects without a list).
    std::vector<tsObject*> matching(const std::vector<tsObject*>* among = nullptr) const;
    // Brings the rows to the count objects that at(i) gives.
    template <class At>
    void follow(int count, At at);

    const tsScene* scene = nullptr;
    // The object of each row, as the scene held them when last told.
    std::vector<tsObject*> rows;
    QString needle;
    // The needle in ASCII lower case, for the byte-wise match of the
    // common case; empty when the needle holds other characters.
    QByteArray asciiNeedle;
    // The classes whose names hold the needle: their objects match whatever
    // their names are.
    std::vector<const tsClassInfo*> matchedClasses;
    // The rows of each text typed on from the one below it, the current
    // filter on top; valid until the scene's objects change.
    std::vector<Narrowing> typed;
};
