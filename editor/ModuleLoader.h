// SPDX-License-Identifier: MIT
#pragma once

#include "krEntryPoints.h"

#include <QLibrary>
#include <QString>

class guBase;
class tessoraWindow;
class tsCustomView;
class tsToolBasedEditor;

// Loads a custom-view module as the host does: the library, its three entry
// points by name, initialise after loading and shut down before unloading.
class ModuleLoader
{
public:
    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // The module in the installed tree, else the one beside the program.
    static QString defaultPath();

    // False, with a message naming the file (and the missing entry point),
    // when the library does not load or lacks an entry point.
    bool load(const QString& path, QString* error);
    // A new panel for the class, or null when the module has none for it.
    tsCustomView* create(guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor) const;

private:
    QLibrary library;
    krEntryPoints::LoaderCall shutdown = nullptr;
    krEntryPoints::CreateView factory = nullptr;
};
