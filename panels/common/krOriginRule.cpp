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

void updateOriginRange(tsCustomView& panel, const krOriginWidgets& w)
{
    const bool tracked = isTracked(panel.getObject());
    const float low = tracked ? -1.0f : 0.0f;

    const QString caption = tracked ? QStringLiteral("-1") : QStringLiteral("0");
    w.xMinCaption->setText(caption);
    w.yMinCaption->setText(caption);

    for (tsSlider* slider : { w.xOriginSlider, w.yOriginSlider }) {
        slider->minValue = low;
        slider->maxValue = 1.0;
    }
    w.xOriginSlider->update(&panel, nullptr);
    w.yOriginSlider->update(&panel, nullptr);

    const QString tip = tracked ? QCoreApplication::translate("krOriginRule", "Default: 0. Valid Range is -1 to 1.")
                                : QCoreApplication::translate("krOriginRule", "Default: 0. Valid Range is 0 to 1.");
    gcVariant minimum(gcVariant::Float);
    minimum.setFloat(low);
    gcVariant maximum(gcVariant::Float);
    maximum.setFloat(1.0f);
    w.xOriginEdit->setRange(minimum, maximum);
    w.xOriginSlider->setToolTip(tip);
    w.yOriginEdit->setRange(minimum, maximum);
    w.yOriginSlider->setToolTip(tip);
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
