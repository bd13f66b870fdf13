// SPDX-License-Identifier: MIT
#include "tsResetMenu.h"

#include "tsArray.h"
#include "tsCustomWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

// The entries a widget's own context menu would have.
QMenu* standardMenu(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->createStandardContextMenu();
    if (qobject_cast<QAbstractSpinBox*>(widget)) {
        if (auto* line = widget->findChild<QLineEdit*>())
            return line->createStandardContextMenu();
    }
    return new QMenu;
}

} // namespace

tsResetMenu* tsResetMenu::instance()
{
    // Owned by the application, so it goes before the widgets' toolkit does.
    static QPointer<tsResetMenu> filter;
    if (!filter)
        filter = new tsResetMenu(QCoreApplication::instance());
    return filter;
}

bool tsResetMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* bound = static_cast<tsCustomWidget*>(watched->qt_metacast("tsCustomWidget"));
    if (!bound)
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const auto* menuEvent = static_cast<QContextMenuEvent*>(event);

    // A table resets the cell under the pointer, every other widget its value.
    auto* array = qobject_cast<tsArray*>(widget);
    const QModelIndex cell = array ? array->cellAt(menuEvent->pos()) : QModelIndex();
    QPointer<QMenu> menu = standardMenu(widget);
    // A widget with text of its own copies and pastes it as a text box
    // does (its refusal of text it does not take included); the others copy
    // and paste their value whole.
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    const QByteArray held = QGuiApplication::clipboard()->text().toUtf8();
    if (menu->isEmpty() && !array) {
        copy = menu->addAction(QCoreApplication::translate("tsCustomWidget", "Copy value"));
        copy->setEnabled(!bound->copyValue().isNull());
        paste = menu->addAction(QCoreApplication::translate("tsCustomWidget", "Paste value"));
        paste->setEnabled(bound->takesValue(held));
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction* reset = menu->addAction(QCoreApplication::translate("tsCustomWidget", "Reset to default"));
    reset->setEnabled(widget->isEnabled() && (array ? cell.isValid() : bound->getPropVal() != nullptr));
    QPointer<QWidget> guard(widget);
    QAction* chosen = menu->exec(menuEvent->globalPos());
    delete menu;
    if (!guard || !chosen)
        return true;
    if (chosen == reset) {
        if (array)
            array->resetCell(cell.row(), cell.column());
        else
            bound->resetToDefault();
    } else if (chosen == copy) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(bound->copyValue()));
    } else if (chosen == paste) {
        bound->pasteValue(held);
    }
    return true;
}
