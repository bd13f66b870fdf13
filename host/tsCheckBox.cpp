// SPDX-License-Identifier: MIT
#include "tsCheckBox.h"

#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsValueRange.h"

tsCheckBox::tsCheckBox(QCheckBox* checkBox, const char* cls, const char* call, const char* arg, const char* k)
    : QCheckBox(checkBox ? checkBox->parentWidget() : nullptr), tsCustomWidget(this)
{
    setApiProperties(cls, call, arg, k);
    tipWidget = this;
    if (checkBox)
        setText(checkBox->text());
    replacePlaceholder(this, checkBox);
    connect(this, &QCheckBox::toggled, this, [this](bool on) { writeValue(on ? "true" : "false"); });
}

void tsCheckBox::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    showDescription();
    const bool on = valueText() == "true";
    if (isChecked() != on) {
        const QSignalBlocker blocker(this);
        setChecked(on);
    }
}

std::optional<QString> tsCheckBox::description() const
{
    const tsPropValSchema* schema = propVal ? propVal->getSchema() : nullptr;
    if (!schema || schema->getDefault().getType() == gcVariant::None)
        return QString();
    const bool on = schema->format(schema->getDefault()) == "true";
    return tsValueRange::defaultTip(on ? tr("on") : tr("off"));
}
