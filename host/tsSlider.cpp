// SPDX-License-Identifier: MIT
#include "tsSlider.h"

#include "tsNumberText.h"
#include "tsPropVal.h"
#include "tsValueRange.h"
#include "tsWheelGuard.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

tsSlider::tsSlider(QSlider* slider, int minimum, int maximum, int lineStep, int pageStep, const char* cls,
                   const char* call, const char* arg, int scale, const char* k)
    : QSlider(slider ? slider->orientation() : Qt::Horizontal, slider ? slider->parentWidget() : nullptr)
    , tsCustomWidget(this)
    , scale(scale ? scale : 1)
{
    // The bounds are kept in units of value, not slider positions: 0 to 200 at a scale of 100
    // gives 0.0 to 2.0. The member scale is used since the parameter may be 0, which the member
    // holds as 1.
    minValue = double(minimum) / this->scale;
    maxValue = double(maximum) / this->scale;
    setRange(minimum, maximum);
    setSingleStep(lineStep);
    setPageStep(pageStep);
    setFocusPolicy(Qt::StrongFocus);
    setApiProperties(cls, call, arg, k);
    tipWidget = this;
    replacePlaceholder(this, slider);
    // Connected only after setRange(), which can move the position and would otherwise write a
    // value during construction.
    connect(this, &QSlider::valueChanged, this,
            [this](int position) {
                const bool wasMixed = mixed;
                writeValue(tsNumberText::formatDouble(double(position) / this->scale));
                // A write that ends the mixed state needs a repaint, or the track would stay
                // without its handle.
                if (wasMixed && !mixed)
                    QSlider::update();
            });
}

void tsSlider::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    showDescription();
    const bool wasMixed = mixed;
    if (refreshMixed() != wasMixed)
        QSlider::update();
    const double value = propVal ? propVal->getVariant().getDouble() : 0.0;
    // Rounded, not cut off: 0.29 * 100 comes out just under 29 in floating point and would land on
    // 28.
    const int position = int(std::lround(value * scale));
    const int low = int(std::lround(minValue * scale));
    const int high = int(std::lround(maxValue * scale));
    if (low == minimum() && high == maximum() && position == QSlider::value())
        return;
    // Unblocked, these calls would emit valueChanged and store the position's value over the real
    // one: at a scale of 10, showing 0.123 would write 0.1.
    const QSignalBlocker blocker(this);
    setRange(low, high);
    setValue(position);
}

bool tsSlider::takesValue(const QByteArray& text) const
{
    // Compared as a value, so a number between two positions passes: 0.25 at a scale of 10 is
    // taken and shown at position 3.
    double number = 0;
    return tsCustomWidget::takesValue(text) && tsNumberText::parseDouble(text, &number) && number >= minValue
        && number <= maxValue;
}

std::optional<QString> tsSlider::description() const
{
    return propVal ? tsValueRange(propVal->getSchema()).normalTip() : QString();
}

void tsSlider::wheelEvent(QWheelEvent* event)
{
    if (!tsWheelGuard::ignore(this, event))
        QSlider::wheelEvent(event);
}

void tsSlider::paintEvent(QPaintEvent* event)
{
    if (!mixed) {
        QSlider::paintEvent(event);
        return;
    }
    // Mixed values have no one place on the track: it shows without a
    // handle, and a click or key moves every object to where it leads.
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    // Nor a filled part of the track up to the first object's value.
    option.sliderPosition = option.minimum;
    option.sliderValue = option.minimum;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
