// SPDX-License-Identifier: MIT
#pragma once

#include "ModuleLoader.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"

#include <QByteArray>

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
