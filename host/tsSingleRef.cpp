// SPDX-License-Identifier: MIT
#include "tsSingleRef.h"

#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"

#include <QAbstractListModel>
#include <QHash>
#include <QKeyEvent>
#include <QListView>

#include <cstring>
#include <vector>

// The entries of a single reference: "(none)" first, then the objects of the
// class in scene order. It reads the scene's own list of the class's objects
// as rows are drawn, and copies nothing: a panel opens in a scene of many
// thousand objects without naming each. The rows follow the scene by its
// roster stamp, which moves whenever an object comes, goes or is renamed.
// Item data is the value text an entry writes.
class tsSingleRefModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : listed + 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
            return {};
        if (row == 0)
            return role == Qt::UserRole ? QString() : tsSingleRef::tr("(none)");
        const tsObject* o = objectAt(row);
        if (!o)
            return {};
        return QString::fromUtf8(role == Qt::UserRole ? o->refText() : QByteArray(o->getName()));
    }

    // Takes the objects of the class in the scene; true when the rows changed.
    bool follow(const tsScene* s, const char* cls)
    {
        const quint64 stamp = s ? s->getRosterStamp() : 0;
        if (followed && s == scene && stamp == roster && className == cls)
            return false;
        beginResetModel();
        followed = true;
        scene = s;
        roster = stamp;
        className = cls;
        listed = int(objects().size());
        endResetModel();
        return true;
    }

    // The entry of a value text: 0 for none, -1 for an object not listed.
    int rowOf(const QByteArray& ref) const
    {
        if (ref.isEmpty())
            return 0;
        const tsObject* o = scene ? scene->resolveRef(ref) : nullptr;
        const std::vector<tsObject*>& now = objects();
        const auto found = o ? std::find(now.begin(), now.end(), o) : now.end();
        return found == now.end() ? -1 : int(found - now.begin()) + 1;
    }

private:
    const std::vector<tsObject*>& objects() const
    {
        static const std::vector<tsObject*> none;
        return scene && !className.isEmpty() ? scene->objectsOfClass(className.constData()) : none;
    }
    // Null for a row past the objects there are now: the rows are told of a
    // change only at the next update.
    const tsObject* objectAt(int row) const
    {
        const std::vector<tsObject*>& now = objects();
        return row >= 1 && row <= listed && size_t(row) <= now.size() ? now[size_t(row) - 1] : nullptr;
    }

    bool followed = false;
    const tsScene* scene = nullptr;
    quint64 roster = 0;
    QByteArray className;
    int listed = 0;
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
    // Reset only when the objects changed: an update may come from inside
    // this box's own activation.
    const tsObject* o = object();
    if (entries->follow(o ? o->getScene() : nullptr, childClass.c_str()))
        rowFound.known = false;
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
    // Mixed values show as no entry.
    const int wanted = refreshMixed() ? -1 : rowFound.row;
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

bool tsSingleRef::takesValue(const QByteArray& text) const
{
    if (!tsCustomWidget::takesValue(text))
        return false;
    if (text.isEmpty())
        return true;
    const tsObject* picked = object()->getScene()->resolveRef(text);
    return picked && childClass.compare(picked->getClassInfo()->getName());
}

bool tsSingleRef::pasteValue(const QByteArray& text)
{
    if (!tsCustomWidget::pasteValue(text))
        return false;
    emit comboBoxActivated();
    return true;
}

void tsSingleRef::pick(int index)
{
    if (!writeValue(itemData(index).toString().toUtf8()))
        return;
    emit comboBoxActivated();
    // Each object edited together hears of the pick as the object on show,
    // so that a listener's answer (a panel's rule) fits each as it is.
    if (tsCustomWidget::view)
        tsCustomWidget::view->forEachOtherObject([this] { emit comboBoxActivated(); });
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
