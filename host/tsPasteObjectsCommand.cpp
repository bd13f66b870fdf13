// SPDX-License-Identifier: MIT
#include "tsPasteObjectsCommand.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

// Moves pasted objects and their classes between this command and the scene. The command owns them
// until redo hands them over, and again after undo; names and plain pointers stay behind to find
// them in the scene. So redo has to run before the first undo.
tsPasteObjectsCommand::tsPasteObjectsCommand(tsToolBasedEditor* editor, std::vector<std::unique_ptr<tsClassInfo>> classes,
                                             std::vector<std::unique_ptr<tsObject>> made, int index, const QString& text)
    : tsUndoCommand(editor, made.empty() ? nullptr : made.front().get(), text)
    , scene(editor->getScene())
    , index(index)
    , takenClasses(std::move(classes))
    , taken(std::move(made))
{
    for (const auto& c : takenClasses)
        classNames.push_back(c->getName());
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
    for (const QByteArray& name : classNames)
        takenClasses.push_back(scene->takeFileClass(name.constData()));
    editor->announceObjectList();
}

void tsPasteObjectsCommand::redo()
{
    for (auto& c : takenClasses)
        scene->addFileClass(std::move(c));
    takenClasses.clear();
    // With index 4, three objects take places 4, 5 and 6.
    for (size_t i = 0; i < taken.size(); ++i)
        scene->insertObject(index + int(i), std::move(taken[i]));
    // Moving out leaves null pointers behind; without clearing, the next undo would append after
    // them.
    taken.clear();
    editor->announceObjectList();
    for (tsObject* o : objects)
        editor->announceRestore(o);
}
