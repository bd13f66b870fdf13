// SPDX-License-Identifier: MIT
#include "ModuleLoader.h"

#include "ModuleFile.h"
#include "tsLog.h"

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
    const auto refuse = [error](const QString& why) {
        *error = why;
        qCInfo(tsLog).noquote() << "module refused:" << why;
        return false;
    };
    QString why;
    if (QFileInfo(file).isFile() && !ModuleFile::isWhole(file, &why))
        return refuse(QStringLiteral("%1: cannot load the module: %2").arg(path, why));
    library.setFileName(file);
    if (!library.load())
        return refuse(QStringLiteral("%1: cannot load the module: %2").arg(path, library.errorString()));
    const char* names[] = { krEntryPoints::initializeName, krEntryPoints::shutdownName, krEntryPoints::createName };
    QFunctionPointer entries[3] = {};
    for (int i = 0; i < 3; ++i) {
        entries[i] = library.resolve(names[i]);
        if (!entries[i]) {
            library.unload();
            return refuse(QStringLiteral("%1: the module has no entry point %2").arg(path, QLatin1String(names[i])));
        }
    }
    reinterpret_cast<krEntryPoints::LoaderCall>(entries[0])();
    shutdown = reinterpret_cast<krEntryPoints::LoaderCall>(entries[1]);
    factory = reinterpret_cast<krEntryPoints::CreateView>(entries[2]);
    return true;
}

tsCustomView* ModuleLoader::create(guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor) const
{
    return factory ? factory(classInfo, window, editor) : nullptr;
}
