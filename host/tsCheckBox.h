// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QCheckBox>

// A bool value ("true" / "false") as a check box.
class TSHOST_EXPORT tsCheckBox : public QCheckBox, public tsCustomWidget
{
    Q_OBJECT
public:
    tsCheckBox(QCheckBox* checkBox, const char* apiClass, const char* apiCall, const char* apiArg, const char* key);

    using QCheckBox::update;
    void update(tsCustomView* view, tsProperty* property) override;
    std::optional<QString> description() const override;
};
