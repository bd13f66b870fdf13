// SPDX-License-Identifier: MIT
#pragma once

#include "tsUndoCommand.h"

class tsScene;

// Moves an object to another place in the scene's order, which the scene
// file keeps; undo puts it back at its old place.
class TSHOST_EXPORT tsMoveObjectCommand : public tsUndoCommand
{
public:
    // to: the object's new place (within the scene's objects).
    tsMoveObjectCommand(tsToolBasedEditor* editor, tsObject* object, int to);

    void undo() override;
    void redo() override;

private:
    tsScene* scene;
    int from;
    int to;
};
