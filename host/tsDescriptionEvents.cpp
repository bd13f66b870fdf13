// SPDX-License-Identifier: MIT
#include "tsDescriptionEvents.h"

#include "tsCustomWidget.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

tsDescriptionEvents* tsDescriptionEvents::instance()
{
    // Owned by the application, so it goes before the widgets' toolkit does.
    static QPointer<tsDescriptionEvents> filter;
    if (!filter)
        filter = new tsDescriptionEvents(QCoreApplication::instance());
    return filter;
}

void tsDescriptionEvents::alertRefused(QWidget* widget)
{
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool tsDescriptionEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (auto* bound = static_cast<tsCustomWidget*>(watched->qt_metacast("tsCustomWidget"))) {
            bound->showDescription();
            bound->retranslateMixed();
            bound->describe();
        }
    }
    if (event->type() == QEvent::ToolTipChange && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A description that carries the tooltip follows it.
        if (auto* bound = static_cast<tsCustomWidget*>(watched->qt_metacast("tsCustomWidget")))
            bound->describe();
        // A description of its own is what a reader reads instead, and Qt
        // tells of it itself.
        if (widget->accessibleDescription().isEmpty()) {
            QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    return false;
}
