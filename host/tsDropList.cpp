// SPDX-License-Identifier: MIT
#include "tsDropList.h"

#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsValueRange.h"
#include "tsWheelGuard.h"

// Keeps a combo box and a bound value in step. A pick by the user writes the entry's data through
// writeValue(), and update() goes the other way, selecting the entry whose data equals the value's
// text. Entries have to be added before an update, or the value matches none and nothing is
// selected.
tsDropList::tsDropList(QComboBox* comboBox, const char* cls, const char* call, const char* arg)
    : QComboBox(comboBox ? comboBox->parentWidget() : nullptr), tsCustomWidget(this)
{
    if (comboBox)
        setEditable(comboBox->isEditable());
    setFocusPolicy(Qt::StrongFocus);
    setApiProperties(cls, call, arg);
    tipWidget = this;
    replacePlaceholder(this, comboBox);
    // Qt sends activated for the user's choices only, so the index set in update() is not written
    // back.
    connect(this, &QComboBox::activated, this, [this](int index) { writeValue(itemData(index).toString().toUtf8()); });
}

int tsDropList::addEntry(const char* text, const char* value)
{
    addItem(QString::fromUtf8(text), QString::fromUtf8(value));
    return count() - 1;
}

void tsDropList::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    showDescription();
    // Mixed values show as no entry.
    const int wanted = propVal && !refreshMixed() ? findData(QString::fromUtf8(valueText())) : -1;
    if (wanted != currentIndex()) {
        // Listeners to currentIndexChanged are not told of a mere refresh.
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

bool tsDropList::takesValue(const QByteArray& text) const
{
    // The match is exact and case-sensitive: an entry holding "1" does not take "1.0".
    return tsCustomWidget::takesValue(text) && findData(QString::fromUtf8(text)) >= 0;
}

void tsDropList::wheelEvent(QWheelEvent* event)
{
    // An unguarded wheel turn would step to another entry and write it.
    if (!tsWheelGuard::ignore(this, event))
        QComboBox::wheelEvent(event);
}
