// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QComboBox>

class tsSingleRefModel;

// A reference to one object of a class: a "(none)" entry for no object (its
// value text is empty), then each object of the class. Picking an entry
// writes "Class::Name" and then emits comboBoxActivated(), so a listener
// reads the new value at once. A pick is made in the open list (a click, or
// Return there): the arrow keys on the closed box open the list rather than
// pick each entry they pass, and the wheel never picks, since a listener may
// act on a pick (a panel clears values when nothing is tracked). The
// entries are read from the scene as they are drawn, never copied: a scene
// may hold a great many.
class TSHOST_EXPORT tsSingleRef : public QComboBox, public tsCustomWidget
{
    Q_OBJECT
public:
    explicit tsSingleRef(QWidget* parent = nullptr, const char* name = nullptr);

    void setToShowChild(const char* childClass, const char* apiClass, const char* apiCall, const char* apiArg);
    const char* getChildClass() const { return childClass.c_pstr(); }

    using QComboBox::update;
    void update(tsCustomView* view, tsProperty* property) override;

    // None, or an object of the child class in the scene.
    bool takesValue(const QByteArray& text) const override;
    // Emits comboBoxActivated() after the write, as a pick does.
    bool pasteValue(const QByteArray& text) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

signals:
    void comboBoxActivated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void pick(int index);
    void sizeByContentsLength();

    guString childClass;
    tsSingleRefModel* entries;
    // The row the last update found, and for what value.
    struct RowFound
    {
        bool known = false;
        bool bound = false;
        QByteArray value;
        int row = -1;
    };
    RowFound rowFound;
};
