// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class tsClassInfo;
class tsObject;
class tsScene;

// Objects of a scene as scene text, as the clipboard carries them, and such
// text made into new objects of a scene. The text is a scene file of these
// objects alone (with the definitions of the classes that their scene file
// gave them), so that a text editor or another editor takes it. Its file
// names are absolute: the scene it goes to may lie in another folder.
class TSHOST_EXPORT tsSceneFragment
{
    Q_DECLARE_TR_FUNCTIONS(tsSceneFragment)
public:
    // The type the text goes under besides plain text, by which an editor
    // knows its own copies.
    static const char* const mimeType;

    // The objects, of scene, in scene order. Null, and why in error, when a
    // text of theirs is no UTF-8, which no scene text can keep.
    static QByteArray write(const tsScene& scene, const std::vector<const tsObject*>& objects,
                            QString* error = nullptr);

    struct Pasted
    {
        // The classes of the text's own that objects are of and the scene
        // lacks: they come with the objects, as classes of the scene file.
        std::vector<std::unique_ptr<tsClassInfo>> classes;
        // Made for the scene but not in it yet, in the text's order.
        std::vector<std::unique_ptr<tsObject>> objects;
        // References to objects that are neither among them nor in the
        // scene, cleared.
        int clearedReferences = 0;
    };
    // New objects for scene from text. Each keeps its name where the scene
    // and the others leave it free, else is named after it as a duplicate
    // is ("Ball" gives "Ball2"); references among them follow the new names;
    // a reference to any other object stays where the scene has that
    // object and is cleared where it has not (an entry of a repeated call
    // goes). An object keeps the scene's class of its class's name; a class
    // the scene lacks comes from the text. False, saying why and making
    // nothing, for text that is no scene text, or objects whose calls or
    // values the scene's class of that name does not take.
    static bool read(const QByteArray& text, tsScene* scene, Pasted* pasted, QString* error);
};
