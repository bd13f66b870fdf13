// SPDX-License-Identifier: MIT
#pragma once

#include "tsObjectState.h"
#include "tsUndoCommand.h"

#include <memory>
#include <utility>
#include <vector>

class tsScene;

// Takes an object out of the scene and clears the references that other
// objects have to it; undo puts the object back in its place and gives the
// referring objects back their references. The object is kept while the
// step is done.
class TSHOST_EXPORT tsRemoveObjectCommand : public tsUndoCommand
{
public:
    tsRemoveObjectCommand(tsToolBasedEditor* editor, tsObject* object);
    ~tsRemoveObjectCommand() override;

    void undo() override;
    void redo() override;

private:
    tsScene* scene;
    int index = -1;
    std::unique_ptr<tsObject> taken;
    // Each referring object with its values before the references went.
    std::vector<std::pair<tsObject*, tsObjectState>> referrers;
};
