// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

class QMenu;

// The scene files opened or saved last, the latest first, kept in the
// application's settings, and the Open Recent menu that lists them.
class EditorRecentFiles
{
    Q_DECLARE_TR_FUNCTIONS(EditorRecentFiles)
public:
    static constexpr int Max = 8;

    static QStringList list();
    // Puts the file first, once, dropping the oldest past Max.
    static void add(const QString& path);
    static void remove(const QString& path);
    // Lists the files in the menu, numbered, each opened through open when
    // picked, and a command that empties the list.
    static void fill(QMenu* menu, const std::function<void(const QString&)>& open);
};
