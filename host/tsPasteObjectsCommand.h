// SPDX-License-Identifier: MIT
#pragma once

#include "tsUndoCommand.h"

#include <QByteArray>

#include <memory>
#include <vector>

class tsClassInfo;
class tsScene;

// Puts objects made for the scene but not in it (pasted ones) in at a place,
// in their order, with the classes they brought that the scene lacked; undo
// takes them out again. The objects and classes are kept while the step is
// undone.
class TSHOST_EXPORT tsPasteObjectsCommand : public tsUndoCommand
{
public:
    tsPasteObjectsCommand(tsToolBasedEditor* editor, std::vector<std::unique_ptr<tsClassInfo>> classes,
                          std::vector<std::unique_ptr<tsObject>> objects, int index, const QString& text);
    ~tsPasteObjectsCommand() override;

    const std::vector<tsObject*>& getObjects() const { return objects; }

    void undo() override;
    void redo() override;

private:
    tsScene* scene;
    int index;
    std::vector<QByteArray> classNames;
    std::vector<tsObject*> objects;
    // Declared first, gone last: the objects taken out are of these classes.
    std::vector<std::unique_ptr<tsClassInfo>> takenClasses;
    std::vector<std::unique_ptr<tsObject>> taken;
};
