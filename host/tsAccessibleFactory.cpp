// SPDX-License-Identifier: MIT
// Qt asks the factories for each class of a widget from its own upward, so
// these are found before the interfaces of QComboBox, QSlider and
// QPushButton.
#include "tsAccessibleFactory.h"

#include "tsAccessibleColorSelect.h"
#include "tsAccessibleDropList.h"
#include "tsAccessibleSlider.h"
#include "tsSlider.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

QAccessibleInterface* hostWidgetInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("tsDropList") || className == QLatin1String("tsSingleRef"))
        return new tsAccessibleDropList(static_cast<QComboBox*>(object));
    if (className == QLatin1String("tsSlider"))
        return new tsAccessibleSlider(static_cast<tsSlider*>(object));
    if (className == QLatin1String("tsColorSelect"))
        return new tsAccessibleColorSelect(static_cast<QAbstractButton*>(object));
    return nullptr;
}

} // namespace

void tsAccessibleFactory::install()
{
    // Installed once; Qt keeps a factory only once.
    QAccessible::installFactory(&hostWidgetInterface);
}
