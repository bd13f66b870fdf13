// SPDX-License-Identifier: MIT
#include "krAccessibleCaption.h"

#include <QLabel>

krAccessibleCaption krAccessibleCaption::of(QWidget* placeholder)
{
    krAccessibleCaption caption;
    caption.placeholder = placeholder;
    if (!placeholder || !placeholder->parentWidget())
        return caption;
    caption.name = placeholder->accessibleName();
    if (auto* label = qobject_cast<QLabel*>(placeholder))
        caption.buddy = label->buddy();
    // A caption and its widget share a frame in every form.
    for (QLabel* label : placeholder->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == placeholder) {
            caption.label = label;
            break;
        }
    }
    return caption;
}

void krAccessibleCaption::moveTo(QWidget* bound) const
{
    // Widgets the form made itself are tagged in place and keep what they have.
    if (!bound || bound == placeholder)
        return;
    if (!name.isEmpty())
        bound->setAccessibleName(name);
    if (label)
        label->setBuddy(bound);
    if (auto* boundLabel = qobject_cast<QLabel*>(bound); boundLabel && buddy)
        boundLabel->setBuddy(buddy);
}
