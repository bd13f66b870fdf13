// SPDX-License-Identifier: MIT
#include "tsSpinBox.h"

#include "tsNumberText.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsWheelGuard.h"

#include <QEvent>
#include <QLineEdit>

#include <climits>

tsSpinBox::tsSpinBox(QSpinBox* spinBox, const char* cls, const char* call, const char* arg)
    : QSpinBox(spinBox ? spinBox->parentWidget() : nullptr)
    , tsCustomWidget(this)
    , fallbackLow(spinBox ? spinBox->minimum() : INT_MIN)
    , fallbackHigh(spinBox ? spinBox->maximum() : INT_MAX)
    , low(fallbackLow)
    , high(fallbackHigh)
{
    setRange(low, high);
    if (spinBox)
        setSingleStep(spinBox->singleStep());
    setFocusPolicy(Qt::StrongFocus);
    // Typed numbers are written when editing finishes, as in the edit box:
    // "600" passes through "6" and "60" on its way.
    setKeyboardTracking(false);
    setApiProperties(cls, call, arg);
    tipWidget = this;
    replacePlaceholder(this, spinBox);
    connect(this, &QSpinBox::valueChanged, this, &tsSpinBox::typed);
    // The box's own signals come only with accepted values; typing shows on
    // its line edit.
    connect(lineEdit(), &QLineEdit::textChanged, this, &tsSpinBox::check);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (mixed)
            typedOverMixed = text;
    });
    // Text left red (not written) gives way to the stored value.
    connect(this, &QSpinBox::editingFinished, this, &tsSpinBox::finishEdit);
}

void tsSpinBox::update(tsCustomView* v, tsProperty* property)
{
    if (!beginUpdate(v, property))
        return;
    const QSignalBlocker blocker(this);
    if (!propVal) {
        clear();
        return;
    }
    const tsPropValSchema* schema = propVal->getSchema();
    low = schema->getMinValue().getType() == gcVariant::Int ? schema->getMinValue().getInt() : fallbackLow;
    high = schema->getMaxValue().getType() == gcVariant::Int ? schema->getMaxValue().getInt() : fallbackHigh;
    showValue();
}

void tsSpinBox::showValue()
{
    if (!propVal)
        return;
    const QSignalBlocker blocker(this);
    const int stored = propVal->getVariant().getInt();
    // Each change re-lays out the box's text: change only what differs.
    const int boxLow = qMin(low, stored);
    const int boxHigh = qMax(high, stored);
    if (boxLow != minimum() || boxHigh != maximum())
        setRange(boxLow, boxHigh);
    // Mixed values show as an empty box with the word as its hint; the
    // arrows start from the first object's value.
    const bool wasMixed = mixed;
    refreshMixed();
    if (value() != stored || text() != textFromValue(stored) || mixed != wasMixed) {
        setValue(stored);
        lineEdit()->setText(textFromValue(stored));
    }
    if (mixed != wasMixed)
        lineEdit()->setPlaceholderText(mixed ? mixedText() : QString());
    const tsValueRange r = range();
    showFit(r, mixed || (stored >= low && stored <= high) ? tsValueRange::Fits : tsValueRange::OutOfRange);
}

void tsSpinBox::showMixedWord()
{
    lineEdit()->setPlaceholderText(mixedText());
}

void tsSpinBox::finishEdit()
{
    // A number typed over mixed values that reads as the first object's
    // changed no value of the box, yet every object takes it.
    int number = 0;
    if (mixed && propVal && readNumber(typedOverMixed, &number) && number >= low && number <= high)
        writeValue(tsNumberText::formatInt(number));
    typedOverMixed.clear();
    showValue();
}

void tsSpinBox::stepBy(int steps)
{
    // The arrows move inside the valid range, also from a value outside it.
    const qint64 target = qint64(value()) + qint64(steps) * singleStep();
    const int inside = int(qBound(qint64(low), target, qint64(high)));
    if (inside != value())
        setValue(inside);
}

bool tsSpinBox::readNumber(const QString& text, int* number)
{
    return tsNumberText::parseInt(text.toUtf8(), number);
}

QValidator::State tsSpinBox::validate(QString& text, int&) const
{
    // Any text may stand while it is typed; check() shows whether it fits,
    // and only a whole number inside the box's range reaches valueFromText.
    int number = 0;
    return readNumber(text, &number) && number >= minimum() && number <= maximum() ? QValidator::Acceptable
                                                                                    : QValidator::Intermediate;
}

void tsSpinBox::fixup(QString&) const
{
    // QSpinBox would drop the locale's group separators, making "1,5" into
    // 15: refused text stays as typed, red, and is never stored.
}

int tsSpinBox::valueFromText(const QString& text) const
{
    int number = 0;
    return readNumber(text, &number) ? number : value();
}

QString tsSpinBox::textFromValue(int number) const
{
    // Mixed values show no number whenever the box shows its text anew,
    // unless the user typed one over them: that stays for the edit to write.
    if (mixed && typedOverMixed.isEmpty())
        return QString();
    return QString::fromLatin1(tsNumberText::formatInt(number));
}

QAbstractSpinBox::StepEnabled tsSpinBox::stepEnabled() const
{
    if (QSpinBox::isReadOnly() || !propVal)
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value() < high)
        enabled |= StepUpEnabled;
    if (value() > low)
        enabled |= StepDownEnabled;
    return enabled;
}

void tsSpinBox::typed(int value)
{
    if (!propVal)
        return;
    const bool inside = value >= low && value <= high;
    if (inside)
        writeValue(tsNumberText::formatInt(value));
    showFit(range(), inside ? tsValueRange::Fits : tsValueRange::OutOfRange);
}

void tsSpinBox::check(const QString& text)
{
    if (!propVal)
        return;
    int number = 0;
    const bool isNumber = readNumber(text, &number);
    if (mixed && text.isEmpty()) {
        showFit(range(), tsValueRange::Fits);
        return;
    }
    showFit(range(), !isNumber ? tsValueRange::NotAValue
                               : number >= low && number <= high ? tsValueRange::Fits : tsValueRange::OutOfRange);
}

tsValueRange tsSpinBox::range() const
{
    return tsValueRange(propVal->getSchema());
}

void tsSpinBox::changeEvent(QEvent* event)
{
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateFit();
}

void tsSpinBox::wheelEvent(QWheelEvent* event)
{
    if (!tsWheelGuard::ignore(this, event))
        QSpinBox::wheelEvent(event);
}
