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
    // A click on a box showing mixed values ticks it: its state moves from
    // partly checked to checked without a toggle, so the state is heard.
    connect(this, &QCheckBox::stateChanged, this, [this](int state) {
        if (state == Qt::PartiallyChecked)
            return;
        setTristate(false);
        writeValue(state == Qt::Checked ? "true" : "false");
    });
}

void tsCheckBox::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    showDescription();
    // Mixed values show as a partly checked box; a click ticks it, and it
    // goes on between on and off as any other.
    const Qt::CheckState state = refreshMixed() ? Qt::PartiallyChecked
                                 : valueText() == "true" ? Qt::Checked
                                                         : Qt::Unchecked;
    if (checkState() != state) {
        const QSignalBlocker blocker(this);
        setCheckState(state);
        if (state != Qt::PartiallyChecked)
            setTristate(false);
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
