// SPDX-License-Identifier: MIT
#pragma once

#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The built module for the editor windows of a test. Kept loaded to the end
// of the process, so that leak reports can name the module's frames.
inline const ModuleLoader& module()
{
    static ModuleLoader* loader = [] {
        auto* l = new ModuleLoader;
        QString error;
        if (!l->load(QStringLiteral(KROVERLAY_MODULE_PATH), &error))
            qFatal("%s", qPrintable(error));
        return l;
    }();
    return *loader;
}

// The text of an object's value in a scene.
inline QByteArray valueText(const tsScene& scene, const char* object, const char* call, int index = 0)
{
    guString text;
    return QByteArray(scene.findObject(object)->findProperty(call)->getPropVal(index)->getValue(text));
}

// Copies the demo scene with its images into folder, as a user copies a
// scene, so that it opens with no file missing. Returns the scene's path,
// empty if a copy failed.
inline QString copyDemo(const QString& folder)
{
    const QDir from(QStringLiteral(KROVERLAY_EXAMPLES));
    const QDir to(folder);
    if (!to.mkpath(QStringLiteral("images")))
        return QString();
    const QDir images(from.filePath(QStringLiteral("images")));
    for (const QString& name : images.entryList(QDir::Files)) {
        if (!QFile::copy(images.filePath(name), to.filePath(QStringLiteral("images/") + name)))
            return QString();
    }
    const QString path = to.filePath(QStringLiteral("demo.scene.json"));
    return QFile::copy(from.filePath(QStringLiteral("demo.scene.json")), path) ? path : QString();
}

// The editor on a copy of the demo scene, shown and active.
struct tstDemoSession
{
    tstDemoSession()
    {
        path = copyDemo(dir.path());
        QString error;
        if (!window.openScene(path, &error))
            qWarning("%s", qPrintable(error));
        window.show();
        QApplication::setActiveWindow(&window);
    }
    int row(const char* name) const { return window.scene()->indexOfObject(window.scene()->findObject(name)); }

    QTemporaryDir dir;
    QString path;
    EditorWindow window{ module() };
};
