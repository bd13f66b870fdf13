// SPDX-License-Identifier: MIT
#pragma once

#include "tsObjectState.h"
#include "tsUndoCommand.h"

#include <memory>
#include <utility>
#include <vector>

class tsScene;

// Takes objects out of the scene and clears the references that other
// objects have to them; undo puts the objects back in their places and
// gives the referring objects back their references. References among the
// objects taken out go and come back with them. Many objects go in one pass
// over the scene, not one at a time. The objects are kept while the step is
// done.
class TSHOST_EXPORT tsRemoveObjectCommand : public tsUndoCommand
{
public:
    tsRemoveObjectCommand(tsToolBasedEditor* editor, tsObject* object);
    // Objects of the scene, each once, in any order.
    tsRemoveObjectCommand(tsToolBasedEditor* editor, std::vector<tsObject*> objects, const QString& text);
    ~tsRemoveObjectCommand() override;

    const std::vector<tsObject*>& getObjects() const { return objects; }

    void undo() override;
    void redo() override;

private:
    tsScene* scene;
    std::vector<tsObject*> objects;
    // The objects while out of the scene, in scene order, and their places.
    std::vector<int> places;
    std::vector<std::unique_ptr<tsObject>> taken;
    // Each referring object with its values before the references went.
    std::vector<std::pair<tsObject*, tsObjectState>> referrers;
};
