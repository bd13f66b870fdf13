// SPDX-License-Identifier: MIT
#pragma once

#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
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

// The editor on a copy of the demo scene, shown and active.
struct tstDemoSession
{
    tstDemoSession()
    {
        path = dir.filePath(QStringLiteral("demo.scene.json"));
        QFile::copy(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), path);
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
