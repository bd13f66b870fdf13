// SPDX-License-Identifier: MIT
#include "ModuleLoader.h"

#include "ModuleFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ModuleLoader::~ModuleLoader()
{
    if (shutdown) {
        shutdown();
        library.unload();
    }
}

QString ModuleLoader::defaultPath()
{
#ifdef Q_OS_WIN
    const QString file = QStringLiteral("kroverlay.dll");
#else
    const QString file = QStringLiteral("libkroverlay.so");
#endif
    // Installed, the module lies in the host's folder of view modules, at a
    // fixed place relative to the program; in the build tree, beside it.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(programDir.filePath(QStringLiteral(KROVERLAY_INSTALLED_MODULE_DIR "/") + file));
    return QFileInfo::exists(installed) ? installed : programDir.filePath(file);
}

bool ModuleLoader::load(const QString& path, QString* error)
{
    // A path names a file: a bare name is the file in the current folder,
    // not a name for the system's library search.
    const QString file = QFileInfo(path).absoluteFilePath();
    QString why;
    if (QFileInfo(file).isFile() && !ModuleFile::isWhole(file, &why)) {
        *error = QStringLiteral("%1: cannot load the module: %2").arg(path, why);
        return false;
    }
    library.setFileName(file);
    if (!library.load()) {
        *error = QStringLiteral("%1: cannot load the module: %2").arg(path, library.errorString());
        return false;
    }
    const char* names[] = { "initialize_tsCustomViewLoader_kroverlay", "shutdown_tsCustomViewLoader_kroverlay",
                            "create_tsCustomView_kroverlay" };
    QFunctionPointer entries[3] = {};
    for (int i = 0; i < 3; ++i) {
        entries[i] = library.resolve(names[i]);
        if (!entries[i]) {
            *error = QStringLiteral("%1: the module has no entry point %2").arg(path, QLatin1String(names[i]));
            library.unload();
            return false;
        }
    }
    reinterpret_cast<LoaderCall>(entries[0])();
    shutdown = reinterpret_cast<LoaderCall>(entries[1]);
    factory = reinterpret_cast<Factory>(entries[2]);
    return true;
}

tsCustomView* ModuleLoader::create(guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor) const
{
    return factory ? factory(classInfo, window, editor) : nullptr;
}
