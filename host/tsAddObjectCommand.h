// SPDX-License-Identifier: MIT
#pragma once

#include "tsUndoCommand.h"

#include <QByteArray>

#include <memory>

class tsObjectState;
class tsScene;

// Adds a new object of a class at a place in the scene: with the class's
// initial values, or with the values of another object of that class (a
// duplicate). The object is made at once and kept while the step is undone.
class TSHOST_EXPORT tsAddObjectCommand : public tsUndoCommand
{
public:
    tsAddObjectCommand(tsToolBasedEditor* editor, const char* className, const QByteArray& name, int index,
                       const tsObjectState* values, const QString& text);
    ~tsAddObjectCommand() override;

    // False when the class is unknown or the name taken: nothing was made.
    bool isValid() const { return object != nullptr; }

    void undo() override;
    void redo() override;

private:
    tsScene* scene;
    int index;
    std::unique_ptr<tsObject> taken;
};
