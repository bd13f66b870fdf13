// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QSpinBox>

// An integer value in a spin box, within the value's range where it has one.
class TSHOST_EXPORT tsSpinBox : public QSpinBox, public tsCustomWidget
{
    Q_OBJECT
public:
    tsSpinBox(QSpinBox* spinBox, const char* apiClass, const char* apiCall, const char* apiArg);

    using QSpinBox::update;
    void update(tsCustomView* view, tsProperty* property) override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
