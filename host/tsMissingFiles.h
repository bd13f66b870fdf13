// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

class tsObject;
class tsScene;

// The file values of a scene that name no file on disk: a scene moved
// without its images, or a file renamed since. Loading keeps the names as
// they are; a table marks such a cell and an editor lists them once, so the
// user knows before the scene is shown.
class TSHOST_EXPORT tsMissingFiles
{
    Q_DECLARE_TR_FUNCTIONS(tsMissingFiles)
public:
    struct Entry
    {
        const tsObject* object;
        QByteArray call;
        QByteArray value;
        QString path; // the full path looked for
    };

    // The full path a stored file name is looked for at, when no file is
    // there; empty when one is, or for an empty name.
    static QString missingPath(const QByteArray& stored, const QString& sceneFile);
    // "File not found: /full/path".
    static QString tip(const QString& path);

    static std::vector<Entry> list(const tsScene& scene);
    // One line per entry: "Sponsor  addImageFile = images/a.png (/show/images/a.png)".
    static QString describe(const std::vector<Entry>& entries);
};
