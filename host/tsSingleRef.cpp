// SPDX-License-Identifier: MIT
#include "tsSingleRef.h"

#include "tsWheelGuard.h"

tsSingleRef::tsSingleRef(QWidget* parent, const char* name)
    : QComboBox(parent), tsCustomWidget(this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    tipWidget = this;
    setFocusPolicy(Qt::StrongFocus);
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
    const QList<QByteArray> refs = refsOfClass(childClass);
    if (refs != shownRefs || count() == 0) {
        clear();
        addItem(QString(), QString());
        for (const QByteArray& ref : refs)
            addItem(QString::fromUtf8(ref.mid(ref.indexOf("::") + 2)), QString::fromUtf8(ref));
        shownRefs = refs;
    }
    setCurrentIndex(propVal ? findData(QString::fromUtf8(valueText())) : -1);
}

void tsSingleRef::pick(int index)
{
    if (writeValue(itemData(index).toString().toUtf8()))
        emit comboBoxActivated();
}

void tsSingleRef::wheelEvent(QWheelEvent* event)
{
    if (!tsWheelGuard::ignore(this, event))
        QComboBox::wheelEvent(event);
}
