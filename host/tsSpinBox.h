// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QSpinBox>

// An integer value in a spin box, whose range is the value's range where the
// schema gives one (else the placeholder's). Typed text that is no whole
// number or lies outside the range turns red with an error tooltip and is not
// written; the arrows stay inside the range. A stored value outside its range
// is shown as it is, in red, never replaced by a clamped one. Numbers are
// read and shown in the C locale, whatever the user's: "1,5" is no number,
// never 15.
class TSHOST_EXPORT tsSpinBox : public QSpinBox, public tsCustomWidget
{
    Q_OBJECT
public:
    tsSpinBox(QSpinBox* spinBox, const char* apiClass, const char* apiCall, const char* apiArg);

    using QSpinBox::update;
    void update(tsCustomView* view, tsProperty* property) override;

    void stepBy(int steps) override;

protected:
    void changeEvent(QEvent* event) override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    StepEnabled stepEnabled() const override;
    void wheelEvent(QWheelEvent* event) override;
    void showMixedWord() override;

private:
    // The one reading of typed text, for the check, the box and the store.
    static bool readNumber(const QString& text, int* number);
    void typed(int value);
    void check(const QString& text);
    void showValue();
    void finishEdit();
    tsValueRange range() const;

    // The range a value without schema bounds keeps: the placeholder's.
    int fallbackLow;
    int fallbackHigh;
    // The valid range; the box's own range is wider while it shows a stored
    // value outside it.
    int low;
    int high;
    // What the user typed into the box while it showed mixed values.
    QString typedOverMixed;
};
