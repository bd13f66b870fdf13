// SPDX-License-Identifier: MIT
#include "tsAccessibleDropList.h"

#include "tsCustomWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

tsAccessibleDropList::tsAccessibleDropList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* tsAccessibleDropList::list() const
{
    return static_cast<QComboBox*>(widget());
}

QString tsAccessibleDropList::shownEntry() const
{
    return list()->isEditable() && list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText();
}

QString tsAccessibleDropList::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value: {
        // A list over mixed values shows no entry, and says so.
        const auto* bound = dynamic_cast<const tsCustomWidget*>(list());
        const QString entry = shownEntry();
        return entry.isEmpty() && bound && bound->isMixed() ? tsCustomWidget::mixedText() : entry;
    }
#ifdef Q_OS_UNIX
    case QAccessible::Name: {
        // A list that shows no entry still says what it edits.
        const QString entry = shownEntry();
        if (!entry.isEmpty())
            return entry;
        break;
    }
#endif
    default: break;
    }
    // The accessible name, else the caption whose buddy the list is.
    return QAccessibleWidget::text(t);
}

QAccessible::State tsAccessibleDropList::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = list()->view() && list()->view()->isVisible();
    return s;
}
