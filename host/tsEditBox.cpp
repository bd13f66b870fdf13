// SPDX-License-Identifier: MIT
#include "tsEditBox.h"

#include "tsKeypadDecimal.h"
#include "tsPropVal.h"
#include "tsToolBasedEditor.h"

#include <QEvent>

namespace {

// The three components of a vector value's text; zeros for a vector never entered.
QList<QByteArray> components(const QByteArray& text)
{
    QList<QByteArray> parts = text.simplified().split(' ');
    if (parts.size() != 3)
        parts = { "0", "0", "0" };
    return parts;
}

} // namespace

tsEditBox::tsEditBox(QLineEdit* lineEdit, const char* cls, const char* call, const char* arg, const char* k)
    : QLineEdit(lineEdit ? lineEdit->parentWidget() : nullptr), tsCustomWidget(this)
{
    setApiProperties(cls, call, arg, k);
    tipWidget = this;
    if (lineEdit)
        setText(lineEdit->text());
    replacePlaceholder(this, lineEdit);
    connect(this, &QLineEdit::textEdited, this, &tsEditBox::check);
    connect(this, &QLineEdit::editingFinished, this, &tsEditBox::commit);
}

void tsEditBox::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    showValue();
}

bool tsEditBox::edit(const QString& text)
{
    if (!propVal || !isEnabled())
        return false;
    setText(text);
    const QByteArray typed = text.toUtf8();
    // Over mixed values, text typed is an edit even where it reads as the
    // first object's value: every object takes it.
    if ((mixed || typed != shownText()) && fitOf(typed) == tsValueRange::Fits && writeValue(component < 0 ? typed : withComponent(typed))) {
        showFit(tsValueRange(propVal->getSchema()), tsValueRange::Fits);
        if (!placeholderText().isEmpty())
            setPlaceholderText(QString());
        return true;
    }
    showValue();
    return typed == shownText();
}

void tsEditBox::check()
{
    if (propVal)
        showFit(tsValueRange(propVal->getSchema()), fitOf(text().toUtf8()));
}

void tsEditBox::commit()
{
    // An empty box over mixed values that nobody typed in is no edit.
    if (propVal && (mixed ? isModified() : text().toUtf8() != shownText()))
        edit(text());
}

void tsEditBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateFit();
}

void tsEditBox::keyPressEvent(QKeyEvent* event)
{
    // Text values (names, files) take the keypad's mark as it is typed.
    const int type = propVal ? propVal->getVariant().getType() : gcVariant::Text;
    if (type != gcVariant::Text && type != gcVariant::None && tsKeypadDecimal::typesOtherMark(event)) {
        QKeyEvent point = tsKeypadDecimal::asPoint(event);
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

tsValueRange::Fit tsEditBox::fitOf(const QByteArray& text) const
{
    const tsValueRange range(propVal->getSchema());
    return component < 0 ? range.checkText(text) : range.checkNumber(text);
}

int tsEditBox::editedPart() const
{
    return component < 0 ? tsToolBasedEditor::WholeValue : component;
}

void tsEditBox::showValue()
{
    // Mixed values show as an empty box with the word as its hint.
    const bool wasMixed = mixed;
    refreshMixed();
    if (mixed != wasMixed || (mixed && placeholderText() != mixedText()))
        setPlaceholderText(mixed ? mixedText() : QString());
    const QString shown = mixed ? QString() : QString::fromUtf8(shownText());
    if (text() != shown) {
        const QSignalBlocker blocker(this);
        setText(shown);
        setCursorPosition(0);
    }
    if (!propVal)
        return;
    // A value out of its range (from a file) is shown as it is, marked.
    const tsValueRange range(propVal->getSchema());
    showFit(range, component < 0 && !mixed ? range.check(propVal->getVariant()) : tsValueRange::Fits);
}

QByteArray tsEditBox::shownText() const
{
    const QByteArray whole = valueText();
    if (component < 0 || !propVal)
        return whole;
    return whole.isNull() ? QByteArray("") : components(whole).value(component);
}

QByteArray tsEditBox::withComponent(const QByteArray& typed) const
{
    QList<QByteArray> parts = components(valueText());
    if (component < parts.size())
        parts[component] = typed.trimmed();
    return parts.join(' ');
}
