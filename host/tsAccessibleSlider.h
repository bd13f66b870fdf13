// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class tsSlider;

// What a screen reader reads of the host's sliders: the value in the
// property's units (0.5, not the slider position 50), and the range and step
// in the same units; a value set through it moves the slider as the user
// would.
class tsAccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit tsAccessibleSlider(tsSlider* slider);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    tsSlider* slider() const;
};
