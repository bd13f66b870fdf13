// SPDX-License-Identifier: MIT
#pragma once

#include "tsUndoCommand.h"

#include <QByteArray>

#include <memory>
#include <vector>

class tsObjectState;
class tsScene;

// Adds a new object of a class at a place in the scene: with the class's
// initial values, or with the values of another object of that class (a
// duplicate). The object is made at once and kept while the step is undone.
// A step can also add a copy of each of several objects, each copy right
// after its original; the copies go in and out in one pass over the scene,
// not one at a time.
class TSHOST_EXPORT tsAddObjectCommand : public tsUndoCommand
{
public:
    tsAddObjectCommand(tsToolBasedEditor* editor, const char* className, const QByteArray& name, int index,
                       const tsObjectState* values, const QString& text);
    // Copies of these objects of the scene (each once, in any order), named
    // by tsSceneEdit::uniqueName in that order.
    tsAddObjectCommand(tsToolBasedEditor* editor, const std::vector<tsObject*>& originals, const QString& text);
    ~tsAddObjectCommand() override;

    // False when the class is unknown or the name taken: nothing was made.
    bool isValid() const { return object != nullptr; }
    // The objects added, in the order of the originals given.
    const std::vector<tsObject*>& getObjects() const { return objects; }

    void undo() override;
    void redo() override;

private:
    tsScene* scene;
    std::vector<tsObject*> objects;
    // The objects while out of the scene, in scene order, and their places.
    std::vector<int> places;
    std::vector<std::unique_ptr<tsObject>> taken;
};
