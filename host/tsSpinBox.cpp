// SPDX-License-Identifier: MIT
#include "tsSpinBox.h"

#include "tsNumberText.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsWheelGuard.h"

tsSpinBox::tsSpinBox(QSpinBox* spinBox, const char* cls, const char* call, const char* arg)
    : QSpinBox(spinBox ? spinBox->parentWidget() : nullptr), tsCustomWidget(this)
{
    if (spinBox) {
        setRange(spinBox->minimum(), spinBox->maximum());
        setSingleStep(spinBox->singleStep());
    }
    setFocusPolicy(Qt::StrongFocus);
    setApiProperties(cls, call, arg);
    tipWidget = this;
    replacePlaceholder(this, spinBox);
    connect(this, &QSpinBox::valueChanged, this, [this](int value) { writeValue(tsNumberText::formatInt(value)); });
}

void tsSpinBox::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    const QSignalBlocker blocker(this);
    if (propVal) {
        // Each change re-lays out the box's text: change only what differs.
        const tsPropValSchema* schema = propVal->getSchema();
        const int low = schema->getMinValue().getType() == gcVariant::Int ? schema->getMinValue().getInt() : minimum();
        const int high = schema->getMaxValue().getType() == gcVariant::Int ? schema->getMaxValue().getInt() : maximum();
        if (low != minimum() || high != maximum())
            setRange(low, high);
        if (value() != propVal->getVariant().getInt())
            setValue(propVal->getVariant().getInt());
    } else {
        clear();
    }
}

void tsSpinBox::wheelEvent(QWheelEvent* event)
{
    if (!tsWheelGuard::ignore(this, event))
        QSpinBox::wheelEvent(event);
}
