// SPDX-License-Identifier: MIT
#pragma once

#include "tsUndoCommand.h"

#include <memory>
#include <vector>

class tsScene;

// Puts objects made for the scene but not in it (pasted ones) in at a place,
// in their order; undo takes them out again. The objects are kept while the
// step is undone.
class TSHOST_EXPORT tsPasteObjectsCommand : public tsUndoCommand
{
public:
    tsPasteObjectsCommand(tsToolBasedEditor* editor, std::vector<std::unique_ptr<tsObject>> objects, int index,
                          const QString& text);
    ~tsPasteObjectsCommand() override;

    const std::vector<tsObject*>& getObjects() const { return objects; }

    void undo() override;
    void redo() override;

private:
    tsScene* scene;
    int index;
    std::vector<tsObject*> objects;
    std::vector<std::unique_ptr<tsObject>> taken;
};
