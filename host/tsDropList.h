// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QComboBox>

// A value chosen from fixed entries: each entry shows a text and writes its
// value text (kept as the item's data).
class TSHOST_EXPORT tsDropList : public QComboBox, public tsCustomWidget
{
    Q_OBJECT
public:
    tsDropList(QComboBox* comboBox, const char* apiClass, const char* apiCall, const char* apiArg);

    // Returns the entry's index.
    int addEntry(const char* text, const char* value);

    using QComboBox::update;
    void update(tsCustomView* view, tsProperty* property) override;
    std::optional<QString> description() const override;
    // The value of one of the entries.
    bool takesValue(const QByteArray& text) const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
