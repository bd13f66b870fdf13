// SPDX-License-Identifier: MIT
#include "tsAccessibleColorSelect.h"

#include <QAbstractButton>

// Presents a colour button to assistive tools, using its shown text as the name and falling back
// to the base class when that is empty. The press action is offered and carried out only while the
// button is enabled.
tsAccessibleColorSelect::tsAccessibleColorSelect(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QAbstractButton* tsAccessibleColorSelect::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString tsAccessibleColorSelect::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && !button()->text().isEmpty())
        return button()->text();
    return QAccessibleWidget::text(t);
}

QStringList tsAccessibleColorSelect::actionNames() const
{
    if (!button()->isEnabled())
        return QAccessibleWidget::actionNames();
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void tsAccessibleColorSelect::doAction(const QString& actionName)
{
    // click() takes the same path as a user's press, so the button's own handlers run.
    if (actionName == pressAction() && button()->isEnabled())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}
