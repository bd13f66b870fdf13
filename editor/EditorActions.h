// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// The window's menus and commands, made from one table: each command's
// object name, text, key and what it runs are written once, in the order the
// menus show them, and a change of language sets every text (and every key
// that a language names) anew from the same table.
class EditorActions
{
public:
    // One row of the table: a menu of the bar, a submenu of the menu above
    // it, a command or a separator in the menu above it.
    struct Item
    {
        enum Kind { Menu, Submenu, Command, Separator };

        static Item menu(const char* name, const char* text);
        // fill lists the submenu's entries each time it opens.
        static Item submenu(const char* name, const char* text, std::function<void(QMenu*)> fill);
        static Item command(const char* name, const char* text, const QKeySequence& key, std::function<void()> run);
        static Item separator();
        // The command's key as the language names it ("Ctrl+D"), translated
        // like the text, in place of a fixed one.
        Item& keyNamed(const char* keyText);

        Kind kind = Separator;
        const char* name = nullptr;
        const char* text = nullptr;
        QKeySequence key;
        const char* keyText = nullptr;
        std::function<void()> run;
        std::function<void(QMenu*)> fill;
    };

    // The texts of the table are translated in context (the class that
    // writes them, for lupdate).
    EditorActions(QMenuBar* bar, const char* context);

    // Adds the rows to the bar, after the menus that are there.
    void add(const std::vector<Item>& items);
    // A menu of the bar put before the one named before, titled in the
    // table's language.
    QMenu* insertMenu(const char* before, const char* name, const char* text);
    // By object name; null for none made here.
    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;
    // Sets every text and named key in the current language.
    void retranslate();

private:
    struct Made
    {
        QAction* action;
        const char* text;
        const char* keyText;
    };
    QMenu* addMenu(QMenu* menu, const char* name, const char* text);

    QMenuBar* bar;
    const char* context;
    std::vector<Made> made;
};
