// SPDX-License-Identifier: MIT
#include "tsAddObjectCommand.h"

#include "tsObject.h"
#include "tsObjectState.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

tsAddObjectCommand::tsAddObjectCommand(tsToolBasedEditor* editor, const char* className, const QByteArray& name,
                                       int index, const tsObjectState* values, const QString& text)
    : tsUndoCommand(editor, nullptr, text), scene(editor->getScene()), index(index)
{
    // The scene makes objects at its end; this one waits outside until redo
    // puts it in its place.
    object = scene->createObject(className, name.constData());
    taken = scene->takeObject(object);
    if (object && values)
        values->restore(object);
}

tsAddObjectCommand::~tsAddObjectCommand() = default;

void tsAddObjectCommand::undo()
{
    taken = scene->takeObject(object);
    editor->announceObjectList();
}

void tsAddObjectCommand::redo()
{
    scene->insertObject(index, std::move(taken));
    editor->announceObjectList();
    editor->announceRestore(object);
}
