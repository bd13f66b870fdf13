// SPDX-License-Identifier: MIT
#include "tsLabel.h"

// Takes over the text, alignment and word wrap of a form's plain label, then follows its
// property's state on each update.
tsLabel::tsLabel(QLabel* label, const char* cls, const char* call, const char* arg)
    : QLabel(label ? label->parentWidget() : nullptr), tsCustomWidget(this)
{
    setApiProperties(cls, call, arg);
    tipWidget = this;
    withoutResetMenu();
    if (label) {
        setText(label->text());
        setAlignment(label->alignment());
        setWordWrap(label->wordWrap());
    }
    replacePlaceholder(this, label);
}

void tsLabel::update(tsCustomView* v, tsProperty* property)
{
    // When applyHidden returns false, neither the base update nor the enabled state is reached.
    if (!applyHidden())
        return;
    tsCustomWidget::update(v, property);
    setWidgetEnabled(this, classHasCall() && !disabled);
}
