// SPDX-License-Identifier: MIT
#include "tsDropList.h"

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
    if (!beginUpdate(v, property))
        return;
    const QSignalBlocker blocker(this);
    setCurrentIndex(propVal ? findData(QString::fromUtf8(valueText())) : -1);
}

void tsDropList::wheelEvent(QWheelEvent* event)
{
    if (!tsWheelGuard::ignore(this, event))
        QComboBox::wheelEvent(event);
}
