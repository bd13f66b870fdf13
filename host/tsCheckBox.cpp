// SPDX-License-Identifier: MIT
#include "tsCheckBox.h"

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
    const bool on = valueText() == "true";
    if (isChecked() != on) {
        const QSignalBlocker blocker(this);
        setChecked(on);
    }
}
