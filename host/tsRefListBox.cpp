// SPDX-License-Identifier: MIT
#include "tsRefListBox.h"

#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"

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
    // The call must hold a value for the reference; one without arguments
    // cannot name a channel.
    const tsClassInfo::Call* call = object() ? object()->getClassInfo()->findCall(apiCall) : nullptr;
    const bool bound = call && !call->args.empty();
    setEnabled(bound && !disabled);

    const QList<QByteArray> refs = bound ? refsOfClass(childClass) : QList<QByteArray>();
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
    return o ? o->findEntry(apiCall, ref.constData()) : nullptr;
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
        // The same channel may be listed more than once; unticked, it is gone.
        for (; existing; existing = entryNaming(ref))
            o->removeProperty(existing);
    }
    view->notifyObjectChange(o, this);
}
