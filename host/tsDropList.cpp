// SPDX-License-Identifier: MIT
#include "tsDropList.h"

#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsValueRange.h"
#include "tsWheelGuard.h"

tsDropList::tsDropList(QComboBox* comboBox, const char* cls, const char* call, const char* arg)
    : QComboBox(comboBox ? comboBox->parentWidget() : nullptr), tsCustomWidget(this)
{
    if (comboBox)
        setEditable(comboBox->isEditable());
    setFocusPolicy(Qt::StrongFocus);
    setApiProperties(cls, call, arg);
    tipWidget = this;
    replacePlaceholder(this, comboBox);
    connect(this, &QComboBox::activated, this, [this](int index) { writeValue(itemData(index).toString().toUtf8()); });
}

int tsDropList::addEntry(const char* text, const char* value)
{
    addItem(QString::fromUtf8(text), QString::fromUtf8(value));
    return count() - 1;
}

void tsDropList::update(tsCustomView* v, tsProperty* property)
{
    // Entries added after an update, through addEntry or Qt's own calls.
    if (count() != found.among)
        forgetLastUpdate();
    if (!beginUpdate(v, property))
        return;
    showDescription();
    // The entry of a value is looked up again only for another value or
    // other entries.
    const QByteArray value = valueText();
    const bool bound = propVal != nullptr;
    if (!found.known || bound != found.bound || value != found.value || value.isNull() != found.value.isNull()
        || count() != found.among) {
        found.index = propVal ? findData(QString::fromUtf8(value)) : -1;
        found.value = value;
        found.among = count();
        found.bound = bound;
        found.known = true;
    }
    const int wanted = found.index;
    if (wanted != currentIndex()) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(wanted);
    }
}

std::optional<QString> tsDropList::description() const
{
    const tsPropValSchema* schema = propVal ? propVal->getSchema() : nullptr;
    const QByteArray value = schema ? schema->format(schema->getDefault()) : QByteArray();
    if (value.isEmpty())
        return QString();
    // The entry a user sees, not the value it writes.
    const int entry = findData(QString::fromUtf8(value));
    return tsValueRange::defaultTip(entry >= 0 ? itemText(entry) : QString::fromUtf8(value));
}

void tsDropList::wheelEvent(QWheelEvent* event)
{
    if (!tsWheelGuard::ignore(this, event))
        QComboBox::wheelEvent(event);
}
