// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QLineEdit>

// A value as its text. The edit is written when editing finishes; text that
// the value rejects reverts to the stored text.
class TSHOST_EXPORT tsEditBox : public QLineEdit, public tsCustomWidget
{
    Q_OBJECT
public:
    tsEditBox(QLineEdit* lineEdit, const char* apiClass, const char* apiCall, const char* apiArg, const char* key);

    using QLineEdit::update;
    void update(tsCustomView* view, tsProperty* property) override;

private:
    void commit();
    void showValue();
};
