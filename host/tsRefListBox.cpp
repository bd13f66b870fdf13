// SPDX-License-Identifier: MIT
#include "tsRefListBox.h"

#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsPropVal.h"
#include "tsProperty.h"
#include "tsPropValSchema.h"

#include <QHash>

#include <cstring>

tsRefListBox::tsRefListBox(QWidget* parent, const char* name)
    : QListWidget(parent), tsCustomWidget(this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    tipWidget = this;
    withoutResetMenu();
    // Every row is a check box and a name: the list lays out many thousand
    // objects from one row's size instead of measuring each.
    setUniformItemSizes(true);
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

    const std::vector<tsObject*>& now = objectsOfClass(bound ? childClass.c_pstr() : nullptr);
    const QSignalBlocker blocker(this);
    if (!shows(now)) {
        clear();
        shownObjects.assign(now.begin(), now.end());
        shownNames.clear();
        shownRefs.clear();
        shownTicks.assign(now.size(), Qt::Unchecked);
        // The rows are added in one go: one insertion for the list to lay
        // out, not one for each object.
        QStringList labels;
        labels.reserve(qsizetype(now.size()));
        for (const tsObject* each : now) {
            shownNames.emplace_back(each->getName());
            shownRefs.append(each->refText());
            labels.append(QString::fromUtf8(shownNames.back()));
        }
        addItems(labels);
        for (int row = 0; row < count(); ++row) {
            QListWidgetItem* each = item(row);
            each->setData(Qt::UserRole, QString::fromUtf8(shownRefs[row]));
            each->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            // An item draws its check box only once it holds a check state.
            each->setCheckState(Qt::Unchecked);
        }
    }
    // The entries are read once into a set, so that a list of many objects
    // ticked by as many entries costs their sum, not their product; ticks are
    // set only where they differ from what the list shows: a refresh mostly
    // changes none.
    const QSet<QByteArray> named = namedRefs(object());
    // Over several objects edited together, an object that some of them
    // name and others do not is partly ticked; a click ticks it in all.
    // How many of the others name each object: one count a row, so that
    // tens of thousands edited together cost their entries, not their
    // number times the rows.
    QHash<QByteArray, size_t> namedBy;
    size_t others = 0;
    if (view && view->editsSeveral()) {
        others = view->getObjects().size() - 1;
        for (size_t i = 1; i < view->getObjects().size(); ++i) {
            for (const QByteArray& ref : namedRefs(view->getObjects()[i]))
                ++namedBy[ref];
        }
    }
    bool anyMixed = false;
    for (size_t i = 0; i < shownTicks.size(); ++i) {
        const QByteArray& ref = shownRefs[qsizetype(i)];
        const bool first = named.contains(ref);
        const bool alike = namedBy.value(ref) == (first ? others : 0);
        const Qt::CheckState wanted = !alike ? Qt::PartiallyChecked : first ? Qt::Checked : Qt::Unchecked;
        anyMixed = anyMixed || !alike;
        if (shownTicks[i] != wanted) {
            item(int(i))->setCheckState(wanted);
            shownTicks[i] = wanted;
        }
    }
    mixed = anyMixed;
    describeMixed(mixed);
}

bool tsRefListBox::shows(const std::vector<tsObject*>& now) const
{
    // By identity and by name: an object may have been renamed.
    if (now.size() != shownObjects.size())
        return false;
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] != shownObjects[i] || std::strcmp(now[i]->getName(), shownNames[i].constData()) != 0)
            return false;
    }
    return true;
}

QSet<QByteArray> tsRefListBox::namedRefs(const tsObject* o) const
{
    QSet<QByteArray> refs;
    const int entries = o ? o->getNumEntries(apiCall) : 0;
    refs.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        // The value's own text where it has one, not a copy of it.
        const tsPropVal* value = o->getEntry(apiCall, i)->getPropVal(0);
        const QByteArray text = value ? value->getSchema()->format(value->getVariant()) : QByteArray();
        if (!text.isNull())
            refs.insert(text);
    }
    return refs;
}

tsProperty* tsRefListBox::entryNaming(const tsObject* o, const QByteArray& ref) const
{
    return o ? o->findEntry(apiCall, ref.constData()) : nullptr;
}

bool tsRefListBox::setNamed(tsObject* o, const QByteArray& ref, bool named) const
{
    tsProperty* existing = entryNaming(o, ref);
    if (named == (existing != nullptr))
        return false;
    if (named) {
        tsProperty* added = o->addProperty(apiCall);
        if (!added)
            return false;
        added->getPropVal(0)->setValue(ref.constData());
    } else {
        // The same channel may be listed more than once; unticked, it is gone.
        for (; existing; existing = entryNaming(o, ref))
            o->removeProperty(existing);
    }
    return true;
}

void tsRefListBox::toggle(QListWidgetItem* item)
{
    // What the list shows now, whether or not the object takes it: a tick
    // the object refuses is put back by the next refresh.
    const int at = row(item);
    if (at >= 0 && size_t(at) < shownTicks.size())
        shownTicks[size_t(at)] = item->checkState();
    tsObject* o = object();
    if (!o || !view || item->checkState() == Qt::PartiallyChecked)
        return;
    lastToggle.ref = item->data(Qt::UserRole).toString().toUtf8();
    lastToggle.named = item->checkState() == Qt::Checked;
    // Over several objects, the others may change where the first does not.
    if (setNamed(o, lastToggle.ref, lastToggle.named) || view->editsSeveral())
        view->notifyObjectChange(o, this);
}

void tsRefListBox::carryChange(const tsObject*, tsObject* to)
{
    setNamed(to, lastToggle.ref, lastToggle.named);
}
