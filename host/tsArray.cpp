// SPDX-License-Identifier: MIT
#include "tsArray.h"

#include "tsCustomView.h"
#include "tsFileChooser.h"
#include "tsKeypadDecimal.h"
#include "tsMissingFiles.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsRefusedLook.h"
#include "tsScene.h"
#include "tsValueRange.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

class tsArrayModel : public QAbstractTableModel
{
public:
    explicit tsArrayModel(tsArray* array) : QAbstractTableModel(array), array(array) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : array->rowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : array->columnCount(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const tsPropVal* value = array->cellValue(index.row(), index.column());
        if (!value)
            return {};
        guString text;
        const QByteArray stored(value->getValue(text));
        const bool file = array->columnWidgetType(index.column()) == tsArray::FileCell;
        switch (role) {
        case Qt::EditRole: return QString::fromUtf8(stored);
        // A file shows its name; the column's elision keeps its end in view.
        case Qt::DisplayRole: return file ? QFileInfo(QString::fromUtf8(stored)).fileName() : QString::fromUtf8(stored);
        case Qt::ToolTipRole: {
            const tsValueRange range(value->getSchema());
            if (range.check(value->getVariant()) != tsValueRange::Fits)
                return range.errorTip(tsValueRange::OutOfRange);
            if (!file)
                return {};
            const QString missing = tsMissingFiles::missingPath(stored, array->sceneFile());
            return missing.isEmpty() ? tsFileChooser::toAbsolute(stored, array->sceneFile()) : tsMissingFiles::tip(missing);
        }
        // A value from a file outside its range is shown as it is, marked:
        // red, and a warning sign that needs no colour vision to be seen.
        case Qt::ForegroundRole:
            if (tsValueRange(value->getSchema()).check(value->getVariant()) != tsValueRange::Fits)
                return tsRefusedLook::textColor(array->tableView()->palette());
            return {};
        // So is a file name that names no file: the scene keeps it, and the
        // user sees which images will not show.
        case Qt::DecorationRole:
            if (tsValueRange(value->getSchema()).check(value->getVariant()) != tsValueRange::Fits
                || (file && !tsMissingFiles::missingPath(stored, array->sceneFile()).isEmpty()))
                return array->style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return {};
        default: return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        return role == Qt::EditRole && array->setCell(index.row(), index.column(), value.toString().toUtf8());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (array->cellValue(index.row(), index.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < array->columnCount())
            return array->columnTitle(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    // Rows or columns are replaced between these two.
    void beginChange() { beginResetModel(); }
    void endChange() { endResetModel(); }
    // One row added or removed by the array itself: the view keeps its
    // current cell and selection on the other rows.
    void beginInsert(int row) { beginInsertRows({}, row, row); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int row) { beginRemoveRows({}, row, row); }
    void endRemove() { endRemoveRows(); }
    // One row moved to the place of its neighbour: the view's current cell
    // and selection go with it.
    void beginMove(int row, int to) { beginMoveRows({}, row, row, {}, to > row ? to + 1 : to); }
    void endMove() { endMoveRows(); }
    // The same rows with values that may have changed: the view repaints
    // what it shows, whatever the number of rows.
    void valuesChanged()
    {
        if (rowCount() && columnCount())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    tsArray* array;
};

// The cells' editors: each marks the text its cell would refuse as it is
// typed, and a file cell's gets a browse action beside the text. The chosen
// file is written through the model, not through the editor, which closes
// while the dialog has the focus.
class tsArrayCellDelegate : public QStyledItemDelegate
{
public:
    explicit tsArrayCellDelegate(tsArray* array) : QStyledItemDelegate(array), array(array) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // A reader in the cell hears what its column holds.
        editor->setAccessibleName(array->columnTitle(index.column()));
        auto* line = qobject_cast<QLineEdit*>(editor);
        const tsPropVal* value = array->cellValue(index.row(), index.column());
        if (!line || !value)
            return editor;
        markRefusedText(line, tsValueRange(value->getSchema()));
        if (array->columnWidgetType(index.column()) == tsArray::FileCell) {
            QAction* action = line->addAction(line->style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
            // The icon takes no focus: the key is the keyboard's way to it.
            action->setShortcut(QKeySequence(Qt::Key_F4));
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setToolTip(tsArray::tr("Choose a file (F4)"));
            const int row = index.row();
            const int column = index.column();
            connect(action, &QAction::triggered, array, [a = array, row, column] { a->chooseFile(row, column); });
        }
        return editor;
    }

protected:
    // Tab and Shift+Tab in a cell editor go from cell to cell; past the last
    // cell, or before the first, the focus leaves the table as it does when
    // no cell is edited, instead of going round the cells again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool backward = key->key() == Qt::Key_Backtab
                || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
            if ((key->key() == Qt::Key_Tab || backward) && atEnd(!backward)) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                QKeyEvent leave(QEvent::KeyPress, key->key(), key->modifiers());
                QCoreApplication::sendEvent(array->table, &leave);
                return true;
            }
            if (tsKeypadDecimal::typesOtherMark(key) && editsNumber()) {
                QKeyEvent point = tsKeypadDecimal::asPoint(key);
                QCoreApplication::sendEvent(editor, &point);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    // Whether the cell being edited holds a number (a file cell holds text).
    bool editsNumber() const
    {
        const QModelIndex current = array->table->currentIndex();
        const tsPropVal* value = array->cellValue(current.row(), current.column());
        const int type = value ? value->getVariant().getType() : gcVariant::Text;
        return type != gcVariant::Text && type != gcVariant::None;
    }

    // Whether the cell being edited is the table's last (forward) or first.
    bool atEnd(bool forward) const
    {
        const QModelIndex current = array->table->currentIndex();
        return forward ? current.row() == array->rowCount() - 1 && current.column() == array->columnCount() - 1
                       : current.row() == 0 && current.column() == 0;
    }

    // Text the cell would refuse turns red as it is typed, with the reason
    // and the range as its tooltip, as in the host's edit boxes; leaving the
    // cell on it keeps the stored value.
    static void markRefusedText(QLineEdit* line, const tsValueRange& range)
    {
        QObject::connect(line, &QLineEdit::textChanged, line, [line, range] {
            const tsValueRange::Fit fit = range.checkText(line->text().toUtf8());
            tsArray::showFitColor(line, fit == tsValueRange::Fits);
            line->setToolTip(range.errorTip(fit));
        });
    }

    tsArray* array;
};

tsArray::tsArray(QWidget* parent, const char* name)
    : QWidget(parent)
    , tsCustomWidget(this)
    , model(new tsArrayModel(this))
    , table(new QTableView(this))
    , addButton(new QToolButton(this))
    , removeButton(new QToolButton(this))
    , upButton(new QToolButton(this))
    , downButton(new QToolButton(this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    tipWidget = this;
    table->setModel(model);
    table->setItemDelegate(new tsArrayCellDelegate(this));
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    fitRowHeight();
    table->setTextElideMode(Qt::ElideMiddle);
    table->installEventFilter(this);
    setFocusPolicy(table->focusPolicy());
    setFocusProxy(table);

    addButton->setText(QStringLiteral("+"));
    removeButton->setText(QStringLiteral("\u2212"));
    upButton->setArrowType(Qt::UpArrow);
    downButton->setArrowType(Qt::DownArrow);
    retranslate();
    for (QToolButton* b : { addButton, removeButton, upButton, downButton }) {
        // Reached by keys from the table, so Tab leaves the array.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
    }
    connect(addButton, &QToolButton::clicked, this, &tsArray::addRow);
    connect(removeButton, &QToolButton::clicked, this, [this] { removeRow(table->currentIndex().row()); });
    connect(upButton, &QToolButton::clicked, this, [this] { moveRow(table->currentIndex().row(), -1); });
    connect(downButton, &QToolButton::clicked, this, [this] { moveRow(table->currentIndex().row(), 1); });
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &tsArray::enableMoveButtons);
    for (auto rowsChanged : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(model, rowsChanged, this, &tsArray::enableMoveButtons);
    connect(model, &QAbstractItemModel::rowsMoved, this, &tsArray::enableMoveButtons);
    connect(model, &QAbstractItemModel::modelReset, this, &tsArray::enableMoveButtons);
    enableMoveButtons();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(table);
    // Owned by the outer layout from the start, so that a throw further on
    // leaves nothing that no one frees.
    auto* buttons = new QVBoxLayout;
    layout->addLayout(buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addWidget(upButton);
    buttons->addWidget(downButton);
    buttons->addStretch();
}

tsArray::~tsArray() = default;

void tsArray::addColumn(const char* title, WidgetType type, float width)
{
    model->beginChange();
    columns.push_back({ QString::fromUtf8(title), type, width });
    model->endChange();
    const int column = int(columns.size()) - 1;
    if (width < 0) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    } else {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
        table->horizontalHeader()->resizeSection(column, int(width));
    }
}

void tsArray::setColumnTitle(int column, const char* title)
{
    if (column < 0 || column >= columnCount())
        return;
    columns[size_t(column)].title = QString::fromUtf8(title);
    emit model->headerDataChanged(Qt::Horizontal, column, column);
}

void tsArray::retranslate()
{
    addButton->setToolTip(tr("Add a row (Insert)"));
    removeButton->setToolTip(tr("Remove the selected row (Delete)"));
    upButton->setToolTip(tr("Move the selected row up (Alt+Up)"));
    downButton->setToolTip(tr("Move the selected row down (Alt+Down)"));
    // An arrow has no text for a screen reader to say.
    upButton->setAccessibleName(tr("Move Up"));
    downButton->setAccessibleName(tr("Move Down"));
}

void tsArray::enableMoveButtons()
{
    const int row = table->currentIndex().row();
    upButton->setEnabled(row > 0 && row < rows);
    downButton->setEnabled(row >= 0 && row < rows - 1);
}

void tsArray::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Once the form around has set its names again.
        QMetaObject::invokeMethod(this, &tsArray::nameTable, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::FontChange)
        fitRowHeight();
}

void tsArray::nameTable()
{
    QString name = accessibleName();
    if (name.isEmpty()) {
        const auto labels = QAccessible::queryAccessibleInterface(this)->relations(QAccessible::Label);
        if (!labels.isEmpty())
            name = labels.first().first->text(QAccessible::Name);
    }
    if (table->accessibleName() != name)
        table->setAccessibleName(name);
}

// A row holds a line of text in the font the array has now (the table's).
// The column titles follow the font too: a header made before the array
// joined its window can keep the font it had then.
void tsArray::fitRowHeight()
{
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* titles = table->horizontalHeader();
    if (titles->font() != font())
        titles->setFont(font());
}

QString tsArray::columnTitle(int column) const
{
    return column >= 0 && column < columnCount() ? columns[size_t(column)].title : QString();
}

tsArray::WidgetType tsArray::columnWidgetType(int column) const
{
    return column >= 0 && column < columnCount() ? columns[size_t(column)].type : TextCell;
}

float tsArray::columnWidth(int column) const
{
    return column >= 0 && column < columnCount() ? columns[size_t(column)].width : 0.0f;
}

void tsArray::update(tsCustomView* v, tsProperty* property)
{
    nameTable();
    if (!applyHidden())
        return;
    tsCustomWidget::update(v, property);
    const bool bound = classHasCall();
    // Rows that differ among objects edited together have no one table to
    // show: it shows none and takes no edit, and says why.
    mixed = bound && rowsDiffer();
    describeMixed(mixed);
    setWidgetEnabled(this, bound && !disabled && !mixed);
    const tsObject* o = bound && !mixed ? object() : nullptr;
    const int count = o ? o->getNumEntries(apiCall) : 0;
    if (o == shownObject && count == rows) {
        model->valuesChanged();
        return;
    }
    // Rows added or removed by others (an undo, say): the user stays on the
    // row they were on, as far as there is one.
    const int current = o == shownObject ? table->currentIndex().row() : -1;
    model->beginChange();
    shownObject = o;
    rows = count;
    model->endChange();
    if (current >= 0)
        selectRow(qMin(current, rows - 1));
}

bool tsArray::rowsDiffer() const
{
    if (!view || !view->editsSeveral())
        return false;
    const std::vector<tsObject*>& objects = view->getObjects();
    const tsObject* first = objects.front();
    const int count = first->getNumEntries(apiCall);
    for (size_t i = 1; i < objects.size(); ++i) {
        if (objects[i]->getNumEntries(apiCall) != count)
            return true;
        for (int e = 0; e < count; ++e) {
            const tsProperty* mine = first->getEntry(apiCall, e);
            const tsProperty* theirs = objects[i]->getEntry(apiCall, e);
            if (mine->getNumPropVals() != theirs->getNumPropVals())
                return true;
            for (int v = 0; v < mine->getNumPropVals(); ++v) {
                if (mine->getPropVal(v)->getVariant() != theirs->getPropVal(v)->getVariant())
                    return true;
            }
        }
    }
    return false;
}

tsProperty* tsArray::entry(int row) const
{
    return shownObject ? shownObject->getEntry(apiCall, row) : nullptr;
}

tsPropVal* tsArray::cellValue(int row, int column) const
{
    tsProperty* e = entry(row);
    return e ? e->getPropVal(column) : nullptr;
}

bool tsArray::addRow()
{
    tsObject* o = object();
    const tsClassInfo::Call* call = o ? o->getClassInfo()->findCall(apiCall) : nullptr;
    if (!view || !call || !call->repeat || !isEnabled() || o != shownObject)
        return false;
    // After the selected row, else at the end.
    const int current = table->currentIndex().row();
    const int row = current >= 0 && current < rows ? current + 1 : rows;
    model->beginInsert(row);
    o->addProperty(apiCall, row);
    rows = o->getNumEntries(apiCall);
    model->endInsert();
    view->notifyObjectChange(o, this);
    selectRow(row);
    return true;
}

bool tsArray::removeRow(int row)
{
    tsObject* o = object();
    if (!view || !o || !isEnabled() || o != shownObject || row < 0 || row >= rowCount() || !entry(row))
        return false;
    model->beginRemove(row);
    o->removeProperty(entry(row));
    rows = o->getNumEntries(apiCall);
    model->endRemove();
    view->notifyObjectChange(o, this);
    // The row that took its place, else the one before: a row stays selected.
    selectRow(qMin(row, rows - 1));
    return true;
}

bool tsArray::moveRow(int row, int offset)
{
    tsObject* o = object();
    const int to = row + offset;
    if (!view || !o || !isEnabled() || o != shownObject || row < 0 || row >= rows || to < 0 || to >= rows
        || offset == 0)
        return false;
    model->beginMove(row, to);
    o->moveEntry(apiCall, row, to);
    model->endMove();
    view->notifyObjectChange(o, this);
    selectRow(to);
    return true;
}

void tsArray::selectRow(int row)
{
    if (row < 0 || row >= rows)
        return;
    const QModelIndex index = model->index(row, qMax(0, table->currentIndex().column()));
    table->setCurrentIndex(index);
    table->scrollTo(index);
}

bool tsArray::setCell(int row, int column, const QByteArray& text)
{
    if (!view || row < 0 || row >= rowCount())
        return false;
    tsPropVal* value = cellValue(row, column);
    // Text out of the value's range is refused like text of another type.
    if (!value || tsValueRange(value->getSchema()).checkText(text) != tsValueRange::Fits
        || !value->setValue(text.constData()))
        return false;
    view->notifyValueChange(value, this);
    const QModelIndex index = model->index(row, column);
    emit model->dataChanged(index, index);
    return true;
}

bool tsArray::resetCell(int row, int column)
{
    const tsPropVal* value = cellValue(row, column);
    if (!value || !isEnabled() || value->getSchema()->isReadOnly())
        return false;
    const tsPropValSchema* schema = value->getSchema();
    const QByteArray text = schema->format(schema->initialValue());
    guString current;
    return !text.isNull() && (text == value->getValue(current) || setCell(row, column, text));
}

QModelIndex tsArray::cellAt(const QPoint& position) const
{
    return table->indexAt(table->viewport()->mapFrom(this, position));
}

QString tsArray::sceneFile() const
{
    const tsObject* o = object();
    return o && o->getScene() ? o->getScene()->getFilePath() : QString();
}

bool tsArray::eventFilter(QObject* watched, QEvent* event)
{
    // Keys typed into a cell editor go to the editor, not here.
    if (watched == table && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && (press->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            moveRow(table->currentIndex().row(), key == Qt::Key_Up ? -1 : 1);
            return true; // at the ends too: the key does not move the current cell instead
        }
        if (key == Qt::Key_Insert)
            return addRow();
        if (key == Qt::Key_Delete)
            return removeRow(table->currentIndex().row());
        // A selected file cell opens its dialog as its editor's browse action does.
        const QModelIndex current = table->currentIndex();
        if (key == Qt::Key_F4 && current.isValid() && columnWidgetType(current.column()) == FileCell
            && (model->flags(current) & Qt::ItemIsEditable) && isEnabled()) {
            chooseFile(current.row(), current.column());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void tsArray::chooseFile(int row, int column)
{
    const tsPropVal* value = cellValue(row, column);
    if (!value)
        return;
    guString current;
    QPointer<tsArray> self(this);
    const QByteArray chosen = tsFileChooser::choose(this, QByteArray(value->getValue(current)), sceneFile());
    if (self && !chosen.isNull())
        setCell(row, column, chosen);
}
