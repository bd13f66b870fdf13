// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class tsScene;
class tsSceneContent;

// Reads the one JSON format of the class catalogue and of scene files, in the
// order the format is built: the classes, then the objects, then each
// object's calls, then the references between objects (which may name objects
// further down the file). Anything not of the format is refused with a
// message that names the source and where in it the fault lies.
class TSHOST_EXPORT tsSceneReader
{
    Q_DECLARE_TR_FUNCTIONS(tsSceneReader)
public:
    // A catalogue file: classes only. False, saying why, for a file that
    // cannot be read or is not a good catalogue.
    static bool readCatalogue(const QString& path, tsSceneContent* content, QString* error);
    // What a reference naming no object of the text is: an error, as in a
    // scene file, which holds every object it names; or left for the caller
    // to settle, as in objects copied out of a scene, which may name objects
    // that stayed behind.
    enum class OutsideReferences { Refused, Kept };

    // A whole scene text into content, which already holds the built-in
    // classes; source names the text in messages. Its objects belong to scene.
    // The objects are made as the text is read, without a tree of all of it.
    static bool readScene(const QByteArray& json, const QString& source, tsScene* scene, tsSceneContent* content,
                          QString* error, OutsideReferences outside = OutsideReferences::Refused);
};
