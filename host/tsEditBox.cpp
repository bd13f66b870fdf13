// SPDX-License-Identifier: MIT
#include "tsEditBox.h"

tsEditBox::tsEditBox(QLineEdit* lineEdit, const char* cls, const char* call, const char* arg, const char* k)
    : QLineEdit(lineEdit ? lineEdit->parentWidget() : nullptr), tsCustomWidget(this)
{
    setApiProperties(cls, call, arg, k);
    tipWidget = this;
    if (lineEdit)
        setText(lineEdit->text());
    replacePlaceholder(this, lineEdit);
    connect(this, &QLineEdit::editingFinished, this, &tsEditBox::commit);
}

void tsEditBox::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    showValue();
}

void tsEditBox::commit()
{
    if (!propVal)
        return;
    const QByteArray typed = text().toUtf8();
    if (typed == valueText())
        return;
    if (!writeValue(typed))
        showValue();
}

void tsEditBox::showValue()
{
    const QSignalBlocker blocker(this);
    setText(QString::fromUtf8(valueText()));
    setCursorPosition(0);
}
