// SPDX-License-Identifier: MIT
#include "tsAccessibleDropList.h"

#include <QAbstractItemView>
#include <QComboBox>

tsAccessibleDropList::tsAccessibleDropList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* tsAccessibleDropList::list() const
{
    return static_cast<QComboBox*>(widget());
}

QString tsAccessibleDropList::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return list()->currentText();
    // The name: the accessible name, else the caption whose buddy the list is.
    return QAccessibleWidget::text(t);
}

QAccessible::State tsAccessibleDropList::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = list()->view() && list()->view()->isVisible();
    return s;
}

QAccessibleInterface* tsAccessibleDropList::factory(const QString& className, QObject* object)
{
    if ((className == QLatin1String("tsDropList") || className == QLatin1String("tsSingleRef")) && object
        && object->isWidgetType())
        return new tsAccessibleDropList(static_cast<QComboBox*>(object));
    return nullptr;
}

namespace {

void installAccessibleDropList()
{
    QAccessible::installFactory(&tsAccessibleDropList::factory);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(installAccessibleDropList)
