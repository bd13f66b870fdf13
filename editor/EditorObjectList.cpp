// SPDX-License-Identifier: MIT
#include "EditorObjectList.h"

#include "ObjectListModel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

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
    // Several objects are edited together, as the selection holds them.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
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
    // A click or a key moves the current row and then the selection; the
    // selection is what is shown.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Rows moving under the selected ones, or a filter leaving them out,
        // are no pick of the user's.
        if (signalsBlocked())
            return;
        const std::vector<tsObject*> picked = selectedObjects();
        chosen.assign(picked.begin(), picked.end());
        emit selectionChanged();
    });
    retranslate();
}

void EditorObjectList::setScene(const tsScene* scene)
{
    const QSignalBlocker blocker(this);
    chosen.clear();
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
    chosen.clear();
    if (object)
        chosen.push_back(object);
    showChosen();
}

void EditorObjectList::setSelected(const std::vector<tsObject*>& objects)
{
    const QSignalBlocker blocker(this);
    chosen.assign(objects.begin(), objects.end());
    showChosen();
}

std::vector<tsObject*> EditorObjectList::selectedObjects() const
{
    std::vector<int> picked;
    for (const QItemSelectionRange& range : list->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            picked.push_back(row);
    }
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    std::vector<tsObject*> objects;
    objects.reserve(picked.size());
    for (int row : picked) {
        if (tsObject* o = rows->object(row))
            objects.push_back(o);
    }
    return objects;
}

void EditorObjectList::showChosen()
{
    // One walk over the rows, runs of selected rows as one range each: a
    // selection of the whole of a large scene stays quick to set.
    const std::unordered_set<const tsObject*> wanted(chosen.begin(), chosen.end());
    QItemSelection selection;
    int runStart = -1;
    const int count = rows->rowCount();
    for (int row = 0; row <= count; ++row) {
        const bool picked = row < count && wanted.count(rows->object(row)) > 0;
        if (picked && runStart < 0)
            runStart = row;
        if (!picked && runStart >= 0) {
            selection.select(rows->index(runStart), rows->index(row - 1));
            runStart = -1;
        }
    }
    QItemSelectionModel* model = list->selectionModel();
    if (selection.isEmpty()) {
        model->clear();
        return;
    }
    // Told to replace one selection by another, the model compares them
    // range by range, which takes seconds for thousands of separate ranges
    // (copies beside their originals); emptied first, it compares nothing.
    model->clearSelection();
    // The view scrolls to a new current row itself.
    model->setCurrentIndex(selection.first().topLeft(), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::Select);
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
    // The box's clear button shows only an icon; without a name a screen
    // reader says just "button".
    if (auto* clear = filter->findChild<QToolButton*>()) {
        clear->setAccessibleName(tr("Clear filter"));
        clear->setToolTip(tr("Clear filter"));
    }
    list->setAccessibleName(tr("Objects"));
    list->setAccessibleDescription(tr("The objects of the scene; the selected one is shown in the panel"));
}
