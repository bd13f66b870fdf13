// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QComboBox>
#include <QList>

// A reference to one object of a class: an empty entry for none, then each
// object of the class. Picking an entry writes "Class::Name" and then emits
// comboBoxActivated(), so a listener reads the new value at once.
class TSHOST_EXPORT tsSingleRef : public QComboBox, public tsCustomWidget
{
    Q_OBJECT
public:
    explicit tsSingleRef(QWidget* parent = nullptr, const char* name = nullptr);

    void setToShowChild(const char* childClass, const char* apiClass, const char* apiCall, const char* apiArg);
    const char* getChildClass() const { return childClass.c_pstr(); }

    using QComboBox::update;
    void update(tsCustomView* view, tsProperty* property) override;

signals:
    void comboBoxActivated();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void pick(int index);

    guString childClass;
    QList<QByteArray> shownRefs;
};
