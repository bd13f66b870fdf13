// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QLineEdit>

// A value as its text, or one component of a vector value. Typed text is
// checked against the value's type and range as it is typed: text that does
// not fit turns red and shows an error tooltip with the valid range. The
// edit is written when editing finishes and only when it fits; otherwise the
// stored text comes back. A stored value outside its range is shown as it is,
// in red.
class TSHOST_EXPORT tsEditBox : public QLineEdit, public tsCustomWidget
{
    Q_OBJECT
public:
    tsEditBox(QLineEdit* lineEdit, const char* apiClass, const char* apiCall, const char* apiArg, const char* key);

    // -1 edits the whole value; 0, 1, 2 the x, y or z of a vector value.
    void setComponent(int index)
    {
        component = index;
    }
    int getComponent() const { return component; }

    // Takes text as a finished edit of the user: written when it fits.
    bool edit(const QString& text);

    using QLineEdit::update;
    void update(tsCustomView* view, tsProperty* property) override;
    int editedPart() const override;

protected:
    int shownComponent() const override { return component; }
    void showMixedWord() override { setPlaceholderText(mixedText()); }
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void check();
    void commit();
    void showValue();
    tsValueRange::Fit fitOf(const QByteArray& text) const;
    // The text the box shows for the bound value: the whole value or its component.
    QByteArray shownText() const;
    // The whole value's text with the component replaced by typed.
    QByteArray withComponent(const QByteArray& typed) const;

    int component = -1;
};
