// SPDX-License-Identifier: MIT
#include "EditorObjectList.h"

#include "ObjectListModel.h"

#include <QListView>
#include <QVBoxLayout>

EditorObjectList::EditorObjectList(QWidget* parent)
    : QWidget(parent)
    , rows(new ObjectListModel(this))
    , list(new QListView)
{
    list->setObjectName(QStringLiteral("ObjectList"));
    list->setModel(rows);
    // Every row is one line of text: the list lays out a large scene from
    // one row's size instead of measuring each.
    list->setUniformItemSizes(true);
    // The selection is read through the selection model, which holds one
    // object for now.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An item view draws no focus of its own: its frame shows where Tab is.
    list->setStyleSheet(QStringLiteral("QListView { border: 1px solid palette(mid); }"
                                       "QListView:focus { border: 1px solid palette(highlight); }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    setFocusProxy(list);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentChanged(rows->object(current.row())); });
    retranslate();
}

void EditorObjectList::setScene(const tsScene* scene)
{
    const QSignalBlocker blocker(this);
    rows->setScene(scene);
}

void EditorObjectList::sync()
{
    const QSignalBlocker blocker(this);
    rows->sync();
}

tsObject* EditorObjectList::current() const
{
    return rows->object(list->currentIndex().row());
}

int EditorObjectList::currentRow() const
{
    return list->currentIndex().row();
}

void EditorObjectList::setCurrent(const tsObject* object)
{
    const QSignalBlocker blocker(this);
    const QModelIndex index = rows->index(rows->row(object));
    if (index.isValid())
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        list->selectionModel()->clear();
}

tsObject* EditorObjectList::objectAt(int row) const
{
    return rows->object(row);
}

void EditorObjectList::retranslate()
{
    // What a screen reader announces for the list.
    list->setAccessibleName(tr("Objects"));
    list->setAccessibleDescription(tr("The objects of the scene; the selected one is shown in the panel"));
}
