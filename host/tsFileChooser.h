// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QWidget;

// File names in a scene's values. A file inside the scene's folder is stored
// relative to it, so a scene folder can move as a whole; any other file keeps
// its absolute path. A scene without a file has no folder: names stay as given.
class TSHOST_EXPORT tsFileChooser
{
    Q_DECLARE_TR_FUNCTIONS(tsFileChooser)
public:
    // The text to store for a chosen file.
    static QByteArray toStored(const QString& path, const QString& sceneFile);
    // The file a stored name means, as an absolute path where it can be told.
    static QString toAbsolute(const QByteArray& stored, const QString& sceneFile);
    // Where the dialog opens: the folder of the current file, else of the scene.
    static QString startFolder(const QByteArray& stored, const QString& sceneFile);
    // Asks for a file, image files offered first; a null array when cancelled.
    static QByteArray choose(QWidget* parent, const QByteArray& stored, const QString& sceneFile);
};
