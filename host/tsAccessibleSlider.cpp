// SPDX-License-Identifier: MIT
#include "tsAccessibleSlider.h"

#include "guString.h"
#include "tsNumberText.h"
#include "tsPropVal.h"
#include "tsSlider.h"

#include <cmath>

// Translates between a slider's integer positions and the property's units by way of the slider's
// scale. Reading prefers the bound value over the position, while writing goes through the
// position and is rounded to it. The text is built from currentValue, so both report the same
// number.
tsAccessibleSlider::tsAccessibleSlider(tsSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

tsSlider* tsAccessibleSlider::slider() const
{
    return static_cast<tsSlider*>(widget());
}

void* tsAccessibleSlider::interface_cast(QAccessible::InterfaceType t)
{
    // The cast matters: the value interface is a second base, at another address than this
    // object's start, and a void pointer cannot adjust later.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString tsAccessibleSlider::text(QAccessible::Text t) const
{
    // Mixed values come first, as no single number stands for them.
    if (t == QAccessible::Value && slider()->showsMixed())
        return tsCustomWidget::mixedText();
    if (t == QAccessible::Value)
        return QString::fromLatin1(tsNumberText::formatDouble(currentValue().toDouble()));
    return QAccessibleWidget::text(t);
}

QVariant tsAccessibleSlider::currentValue() const
{
    // The value itself where there is one: the slider's position rounds it
    // to its steps (0.125 sits at 13 of 100).
    // Read from the value's text: a float value widened to double would read
    // 0.05000000074505806.
    if (const tsPropVal* value = slider()->getPropVal()) {
        guString text;
        double number = 0;
        if (tsNumberText::parseDouble(QByteArray(value->getValue(text)), &number))
            return number;
    }
    // Without a value that parses, the position serves: 50 at a scale of 100 gives 0.5.
    return double(slider()->value()) / slider()->getScale();
}

void tsAccessibleSlider::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // Text that is no number, infinities and NaN leave the slider alone; 0.125 at a scale of 100
    // becomes 13.
    if (ok && std::isfinite(v))
        slider()->setValue(int(std::lround(v * slider()->getScale())));
}

QVariant tsAccessibleSlider::maximumValue() const
{
    return double(slider()->maximum()) / slider()->getScale();
}

QVariant tsAccessibleSlider::minimumValue() const
{
    return double(slider()->minimum()) / slider()->getScale();
}

QVariant tsAccessibleSlider::minimumStepSize() const
{
    return double(slider()->singleStep()) / slider()->getScale();
}
