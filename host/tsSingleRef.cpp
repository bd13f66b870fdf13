// SPDX-License-Identifier: MIT
#include "tsSingleRef.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsScene.h"

#include <QAbstractListModel>
#include <QHash>
#include <QKeyEvent>
#include <QListView>

#include <cstring>
#include <vector>

// The entries of a single reference: "(none)" first, then the objects of the
// class in scene order. Item data is the value text an entry writes.
class tsSingleRefModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(names.size()) + 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        if (row < 0 || row > int(names.size()))
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return row == 0 ? tsSingleRef::tr("(none)") : QString::fromUtf8(names[size_t(row) - 1]);
        if (role == Qt::UserRole)
            return row == 0 ? QString() : QString::fromUtf8(className + "::" + names[size_t(row) - 1]);
        return {};
    }

    // Whether these are the objects shown, by identity and by name (an
    // object may have been renamed).
    bool shows(const std::vector<tsObject*>& now) const
    {
        if (now.size() != shown.size())
            return false;
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i] != shown[i] || std::strcmp(now[i]->getName(), names[i].constData()) != 0)
                return false;
        }
        return true;
    }

    void show(const std::vector<tsObject*>& now, const QByteArray& cls)
    {
        beginResetModel();
        shown.assign(now.begin(), now.end());
        names.clear();
        names.reserve(now.size());
        rows.clear();
        rows.reserve(qsizetype(now.size()));
        for (size_t i = 0; i < now.size(); ++i) {
            names.emplace_back(now[i]->getName());
            rows.insert(names.back(), int(i) + 1);
        }
        className = cls;
        endResetModel();
    }

    // The entry of a value text: 0 for none, -1 for an object not listed.
    int rowOf(const QByteArray& ref) const
    {
        if (ref.isEmpty())
            return 0;
        const QByteArray prefix = className + "::";
        if (!ref.startsWith(prefix))
            return -1;
        return rows.value(ref.mid(prefix.size()), -1);
    }

private:
    std::vector<const tsObject*> shown;
    std::vector<QByteArray> names;
    QHash<QByteArray, int> rows;
    QByteArray className;
};

tsSingleRef::tsSingleRef(QWidget* parent, const char* name)
    : QComboBox(parent), tsCustomWidget(this), entries(new tsSingleRefModel(this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    tipWidget = this;
    setFocusPolicy(Qt::StrongFocus);
    setModel(entries);
    setMinimumContentsLength(12);
    connect(this, &QComboBox::activated, this, &tsSingleRef::pick);
}

void tsSingleRef::setToShowChild(const char* cls, const char* apiCls, const char* call, const char* arg)
{
    childClass = cls;
    setApiProperties(apiCls, call, arg);
}

void tsSingleRef::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    const QSignalBlocker blocker(this);
    // Rebuilt only when the objects changed: an update may come from inside
    // this box's own activation.
    const std::vector<tsObject*>& now = objectsOfClass(childClass);
    if (!entries->shows(now)) {
        entries->show(now, QByteArray(childClass.c_str()));
        rowFound.known = false;
    }
    // The entry of a value is looked up again only for another value or
    // other entries.
    const QByteArray value = valueText();
    const bool bound = propVal != nullptr;
    if (!rowFound.known || bound != rowFound.bound || value != rowFound.value) {
        rowFound.row = bound ? entries->rowOf(value) : -1;
        rowFound.value = value;
        rowFound.bound = bound;
        rowFound.known = true;
    }
    const int wanted = rowFound.row;
    if (wanted != currentIndex())
        setCurrentIndex(wanted);
}

// Sized by its minimum contents length, never by measuring every entry: a
// scene may hold many thousand objects. Qt's policy for that makes the
// popup's list at once, so it is set when a size is first asked for (by a
// layout), not for a panel that places the box itself and may never open it.
void tsSingleRef::sizeByContentsLength()
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

QSize tsSingleRef::sizeHint() const
{
    const_cast<tsSingleRef*>(this)->sizeByContentsLength();
    return QComboBox::sizeHint();
}

QSize tsSingleRef::minimumSizeHint() const
{
    const_cast<tsSingleRef*>(this)->sizeByContentsLength();
    return QComboBox::minimumSizeHint();
}

void tsSingleRef::showPopup()
{
    // Rows of equal height keep a list of many thousand objects quick to lay
    // out; the list exists from the first time it is asked for.
    sizeByContentsLength();
    if (auto* list = qobject_cast<QListView*>(QComboBox::view()))
        list->setUniformItemSizes(true);
    QComboBox::showPopup();
}

void tsSingleRef::pick(int index)
{
    if (writeValue(itemData(index).toString().toUtf8()))
        emit comboBoxActivated();
}

void tsSingleRef::keyPressEvent(QKeyEvent* event)
{
    // On a closed combo box each of these keys picks the next entry, so
    // walking from one object to another would pick "(none)" on the way.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (isEnabled())
            showPopup();
        event->accept();
        return;
    default: QComboBox::keyPressEvent(event);
    }
}

// The wheel scrolls the panel over the box, focused or not: turning it
// through the entries would pick each one.
void tsSingleRef::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
