// SPDX-License-Identifier: MIT
#include "tsRefListBox.h"

#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"

tsRefListBox::tsRefListBox(QWidget* parent, const char* name)
    : QListWidget(parent), tsCustomWidget(this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    tipWidget = this;
    withoutResetMenu();
    connect(this, &QListWidget::itemChanged, this, &tsRefListBox::toggle);
}

void tsRefListBox::setToShowChildren(const char* cls, const char* apiCls, const char* call, const char* arg)
{
    childClass = cls;
    setApiProperties(apiCls, call, arg);
}

void tsRefListBox::update(tsCustomView* v, tsProperty* property)
{
    if (!applyHidden())
        return;
    tsCustomWidget::update(v, property);
    const bool bound = classHasCall();
    setEnabled(bound && !disabled);

    QList<QByteArray> refs;
    if (bound && object()->getScene() && !childClass.isNull()) {
        for (const tsObject* o : object()->getScene()->objectsOfClass(childClass))
            refs.append(o->refText());
    }
    const QSignalBlocker blocker(this);
    if (refs != shownRefs) {
        clear();
        for (const QByteArray& ref : refs) {
            auto* item = new QListWidgetItem(QString::fromUtf8(ref.mid(ref.indexOf("::") + 2)), this);
            item->setData(Qt::UserRole, QString::fromUtf8(ref));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        }
        shownRefs = refs;
    }
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(entryNaming(shownRefs[i]) ? Qt::Checked : Qt::Unchecked);
}

tsProperty* tsRefListBox::entryNaming(const QByteArray& ref) const
{
    const tsObject* o = object();
    const int entries = o ? o->getNumEntries(apiCall) : 0;
    for (int i = 0; i < entries; ++i) {
        tsProperty* p = o->getEntry(apiCall, i);
        guString text;
        if (p->getPropVal(0) && ref == p->getPropVal(0)->getValue(text))
            return p;
    }
    return nullptr;
}

void tsRefListBox::toggle(QListWidgetItem* item)
{
    tsObject* o = object();
    if (!o || !view)
        return;
    const QByteArray ref = item->data(Qt::UserRole).toString().toUtf8();
    tsProperty* existing = entryNaming(ref);
    const bool checked = item->checkState() == Qt::Checked;
    if (checked == (existing != nullptr))
        return;
    if (checked) {
        tsProperty* added = o->addProperty(apiCall);
        if (!added)
            return;
        added->getPropVal(0)->setValue(ref.constData());
    } else {
        o->removeProperty(existing);
    }
    view->notifyObjectChange(o, this);
}
