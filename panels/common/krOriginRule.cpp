// SPDX-License-Identifier: MIT
#include "krOriginRule.h"

#include "krNumberText.h"
#include "krPropertyText.h"
#include "tsCustomView.h"
#include "tsRangableEditBox.h"
#include "tsSlider.h"

#include <QCoreApplication>
#include <QLabel>

namespace krOriginRule {

bool isTracked(const tsObject* object)
{
    guString target;
    krPropertyText::get(object, "setTrackingTarget", target, -1);
    return target.length() > 0 && !target.compare("Transform::");
}

bool setSliderRanges(const krOriginWidgets& w, bool tracked)
{
    const double low = tracked ? -1.0 : 0.0;
    bool changed = false;
    for (tsSlider* slider : { w.xOriginSlider, w.yOriginSlider }) {
        if (slider->minValue != low || slider->maxValue != 1.0) {
            slider->minValue = low;
            slider->maxValue = 1.0;
            changed = true;
        }
    }
    return changed;
}

// Only what differs from the range wanted is set, so that a panel already in
// range is left alone, and whatever else set these widgets (a language change
// resets the captions) is put right.
bool updateOriginRange(tsCustomView& panel, const krOriginWidgets& w)
{
    const bool tracked = isTracked(panel.getObject());

    const QString caption = tracked ? QStringLiteral("-1") : QStringLiteral("0");
    for (QLabel* label : { w.xMinCaption, w.yMinCaption }) {
        if (label->text() != caption)
            label->setText(caption);
    }

    if (setSliderRanges(w, tracked)) {
        w.xOriginSlider->update(&panel, nullptr);
        w.yOriginSlider->update(&panel, nullptr);
    }

    const QString tip = tracked ? QCoreApplication::translate("krOriginRule", "Default: 0. Valid Range is -1 to 1.")
                                : QCoreApplication::translate("krOriginRule", "Default: 0. Valid Range is 0 to 1.");
    gcVariant minimum(gcVariant::Float);
    minimum.setFloat(tracked ? -1.0f : 0.0f);
    gcVariant maximum(gcVariant::Float);
    maximum.setFloat(1.0f);
    // The boxes change nothing for a range they already have.
    w.xOriginEdit->setRange(minimum, maximum);
    if (w.xOriginSlider->toolTip() != tip)
        w.xOriginSlider->setToolTip(tip);
    w.yOriginEdit->setRange(minimum, maximum);
    if (w.yOriginSlider->toolTip() != tip)
        w.yOriginSlider->setToolTip(tip);
    return tracked;
}

void resetNegativeOrigin(tsCustomView& panel)
{
    tsObject* object = panel.getObject();
    if (isTracked(object))
        return;
    // Both read before either is written.
    guString x;
    guString y;
    krPropertyText::get(object, "setOrigin", x, 0);
    krPropertyText::get(object, "setOrigin", y, 1);
    bool changed = false;
    if (krNumberText::atof(x.c_str()) < 0.0)
        changed |= krPropertyText::set(object, "setOrigin", "0", 0) != 0;
    if (krNumberText::atof(y.c_str()) < 0.0)
        changed |= krPropertyText::set(object, "setOrigin", "0", 1) != 0;
    if (changed)
        panel.notifyObjectChange(object, nullptr);
}

} // namespace krOriginRule
