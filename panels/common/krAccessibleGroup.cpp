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
// it afterwards. Once the application object has gone, Qt has dropped its
// factories itself, and its list of them may be gone too.
void removeGroupInterface()
{
    if (QCoreApplication::instance())
        QAccessible::removeFactory(&groupInterface);
}

} // namespace

Q_DESTRUCTOR_FUNCTION(removeGroupInterface)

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
}

void krAccessibleGroup::markTitled(QFrame* frame)
{
    frame->setProperty(titledProperty, true);
}
