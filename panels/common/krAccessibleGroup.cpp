// SPDX-License-Identifier: MIT
#include "krAccessibleGroup.h"

#include "krForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {

const char* const titledProperty = "krTitledFrame";

QAccessibleInterface* groupInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QFrame") && object && object->property(titledProperty).toBool())
        return new krAccessibleGroup(static_cast<QFrame*>(object));
    return nullptr;
}

// The module may be unloaded while the host goes on: Qt must not call into
// it afterwards. Made right after the factory is installed, so that at the
// program's end it goes before Qt's own list of factories (statics go in the
// reverse order of their making), and at an unload with the module. Once the
// application object has gone, Qt has dropped its factories itself.
struct GroupFactoryRemover
{
    ~GroupFactoryRemover()
    {
        if (QCoreApplication::instance())
            QAccessible::removeFactory(&groupInterface);
    }
};

} // namespace

krAccessibleGroup::krAccessibleGroup(QFrame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

QFrame* krAccessibleGroup::frame() const
{
    return static_cast<QFrame*>(widget());
}

QString krAccessibleGroup::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && frame()->accessibleName().isEmpty()) {
        if (const QLabel* title = krForm::sectionTitle(frame()))
            return title->text().remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> krAccessibleGroup::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
        if (QLabel* title = krForm::sectionTitle(frame())) {
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(title))
                found.append({ label, QAccessible::Label });
        }
    }
    return found;
}

void krAccessibleGroup::install()
{
    QAccessible::installFactory(&groupInterface);
    static GroupFactoryRemover remover;
}

void krAccessibleGroup::markTitled(QFrame* frame)
{
    frame->setProperty(titledProperty, true);
}
