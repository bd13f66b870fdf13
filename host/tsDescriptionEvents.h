// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Screen readers read a widget's tooltip as its description, but Qt tells
// them of a new description only when the accessible description is set.
// This filter tells them when the tooltip of a bound widget changes (a
// refused entry, a new range, another language), so that a reader speaks
// the new one, and gives the widgets that describe themselves their
// description in a new language. One filter serves every widget.
class tsDescriptionEvents : public QObject
{
    Q_OBJECT
public:
    static tsDescriptionEvents* instance();

    // Tells a reader that the widget refused what was typed into it; the
    // description says why.
    static void alertRefused(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
