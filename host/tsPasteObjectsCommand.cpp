// SPDX-License-Identifier: MIT
#include "tsPasteObjectsCommand.h"

#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

tsPasteObjectsCommand::tsPasteObjectsCommand(tsToolBasedEditor* editor, std::vector<std::unique_ptr<tsObject>> made,
                                             int index, const QString& text)
    : tsUndoCommand(editor, made.empty() ? nullptr : made.front().get(), text)
    , scene(editor->getScene())
    , index(index)
    , taken(std::move(made))
{
    for (const auto& o : taken)
        objects.push_back(o.get());
}

tsPasteObjectsCommand::~tsPasteObjectsCommand() = default;

void tsPasteObjectsCommand::undo()
{
    for (tsObject* o : objects) {
        taken.push_back(scene->takeObject(o));
        editor->forget(o);
    }
    editor->announceObjectList();
}

void tsPasteObjectsCommand::redo()
{
    for (size_t i = 0; i < taken.size(); ++i)
        scene->insertObject(index + int(i), std::move(taken[i]));
    taken.clear();
    editor->announceObjectList();
    for (tsObject* o : objects)
        editor->announceRestore(o);
}
