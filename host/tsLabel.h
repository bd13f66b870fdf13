// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QLabel>

// The caption of a property: shows its own text, and is disabled when the
// object's class lacks the property.
class TSHOST_EXPORT tsLabel : public QLabel, public tsCustomWidget
{
    Q_OBJECT
public:
    tsLabel(QLabel* label, const char* apiClass, const char* apiCall, const char* apiArg);

    using QLabel::update;
    void update(tsCustomView* view, tsProperty* property) override;
};
