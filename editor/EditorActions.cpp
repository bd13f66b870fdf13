// SPDX-License-Identifier: MIT
#include "EditorActions.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

// Turns a table of rows into menus and commands on a menu bar. The Item functions build the rows;
// add walks them in order, creates the Qt objects and records each menu and command in made with
// its untranslated text. That list serves both the lookups by object name and retranslate, which
// sets the visible texts, so add and insertMenu finish by calling it. The list keeps bare char
// pointers, so the strings must outlive this object.
EditorActions::Item EditorActions::Item::menu(const char* name, const char* text)
{
    Item item;
    item.kind = Menu;
    item.name = name;
    item.text = text;
    return item;
}

EditorActions::Item EditorActions::Item::submenu(const char* name, const char* text, std::function<void(QMenu*)> fill)
{
    Item item = menu(name, text);
    item.kind = Submenu;
    item.fill = std::move(fill);
    return item;
}

EditorActions::Item EditorActions::Item::command(const char* name, const char* text, const QKeySequence& key,
                                                 std::function<void()> run)
{
    Item item = menu(name, text);
    item.kind = Command;
    item.key = key;
    item.run = std::move(run);
    return item;
}

EditorActions::Item EditorActions::Item::separator()
{
    return Item();
}

EditorActions::Item& EditorActions::Item::keyNamed(const char* text)
{
    keyText = text;
    return *this;
}

EditorActions::EditorActions(QMenuBar* bar, const char* context) : bar(bar), context(context) {}

// The first row must be a Menu: top and current start as null on every call, and the other rows
// are added through them.
void EditorActions::add(const std::vector<Item>& items)
{
    QMenu* top = nullptr;
    QMenu* current = nullptr;
    for (const Item& item : items) {
        switch (item.kind) {
        case Item::Menu:
            top = current = addMenu(new QMenu(bar), item.name, item.text);
            bar->addMenu(top);
            break;
        case Item::Submenu: {
            current = addMenu(new QMenu(top), item.name, item.text);
            top->addMenu(current);
            // A copy for the lambda, which runs long after the caller's table may be gone. The
            // submenu is not emptied between openings, so fill has to clear the old entries
            // itself.
            const auto fill = item.fill;
            QMenu* submenu = current;
            QObject::connect(submenu, &QMenu::aboutToShow, submenu, [fill, submenu] { fill(submenu); });
            // What follows a submenu goes in the menu that holds it.
            current = top;
            break;
        }
        case Item::Command: {
            // The text stays empty until retranslate sets it at the end.
            QAction* action = current->addAction(QString());
            action->setObjectName(QLatin1String(item.name));
            action->setShortcut(item.key);
            QObject::connect(action, &QAction::triggered, action, item.run);
            made.push_back({ action, item.text, item.keyText });
            break;
        }
        case Item::Separator:
            current->addSeparator();
            break;
        }
    }
    retranslate();
}

// The menu called before must already have been made here, as its action marks the place in the
// bar.
QMenu* EditorActions::insertMenu(const char* before, const char* name, const char* text)
{
    QMenu* menu = addMenu(new QMenu(bar), name, text);
    bar->insertMenu(this->menu(before)->menuAction(), menu);
    retranslate();
    return menu;
}

QMenu* EditorActions::addMenu(QMenu* menu, const char* name, const char* text)
{
    menu->setObjectName(QLatin1String(name));
    made.push_back({ menu->menuAction(), text, nullptr });
    return menu;
}

QAction* EditorActions::action(const char* name) const
{
    for (const Made& m : made) {
        if (m.action->objectName() == QLatin1String(name))
            return m.action;
    }
    return nullptr;
}

QMenu* EditorActions::menu(const char* name) const
{
    for (const Made& m : made) {
        // Commands have no menu and are passed over; submenus are found as well as menus of the
        // bar.
        if (m.action->menu() && m.action->menu()->objectName() == QLatin1String(name))
            return m.action->menu();
    }
    return nullptr;
}

void EditorActions::retranslate()
{
    for (const Made& m : made) {
        m.action->setText(QCoreApplication::translate(context, m.text));
        // Without a named key, the shortcut set in add stays through a change of language.
        if (m.keyText)
            m.action->setShortcut(QKeySequence(QCoreApplication::translate(context, m.keyText)));
    }
}
