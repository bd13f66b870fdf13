// SPDX-License-Identifier: MIT
#include "EditorObjectList.h"

#include "ObjectListModel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

EditorObjectList::EditorObjectList(QWidget* parent)
    : QWidget(parent)
    , rows(new ObjectListModel(this))
    , filter(new QLineEdit)
    , list(new QListView)
{
    filter->setObjectName(QStringLiteral("ObjectFilter"));
    filter->setClearButtonEnabled(true);
    filter->installEventFilter(this);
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
    layout->addWidget(filter);
    layout->addWidget(list);
    setFocusProxy(list);
    connect(filter, &QLineEdit::textChanged, this, &EditorObjectList::applyFilter);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Rows moving under the current one, or a filter leaving it out,
        // are no pick of the user's.
        if (signalsBlocked())
            return;
        chosen = rows->object(current.row());
        emit currentChanged(rows->object(current.row()));
    });
    retranslate();
}

void EditorObjectList::setScene(const tsScene* scene)
{
    const QSignalBlocker blocker(this);
    chosen = nullptr;
    rows->setScene(scene);
}

void EditorObjectList::sync()
{
    const QSignalBlocker blocker(this);
    rows->sync();
}

void EditorObjectList::focusFilter()
{
    filter->setFocus(Qt::ShortcutFocusReason);
    filter->selectAll();
}

void EditorObjectList::applyFilter(const QString& text)
{
    const QSignalBlocker blocker(this);
    rows->setFilter(text);
    showChosen();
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
    chosen = object;
    showChosen();
}

void EditorObjectList::showChosen()
{
    const QModelIndex index = rows->index(rows->row(chosen));
    // The view scrolls to a new current row itself.
    if (index.isValid())
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        list->selectionModel()->clear();
}

tsObject* EditorObjectList::objectAt(int row) const
{
    return rows->object(row);
}

bool EditorObjectList::eventFilter(QObject* watched, QEvent* event)
{
    // Escape empties the filter box; in an empty one it goes on to the list.
    if (watched == filter && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (filter->text().isEmpty())
            list->setFocus(Qt::OtherFocusReason);
        else
            filter->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EditorObjectList::retranslate()
{
    filter->setPlaceholderText(tr("Filter by name or class"));
    // What a screen reader announces for the box and the list.
    filter->setAccessibleName(tr("Filter objects"));
    list->setAccessibleName(tr("Objects"));
    list->setAccessibleDescription(tr("The objects of the scene; the selected one is shown in the panel"));
}
