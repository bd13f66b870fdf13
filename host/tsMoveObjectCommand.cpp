// SPDX-License-Identifier: MIT
#include "tsMoveObjectCommand.h"

#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>

// Moves an object between two indexes of its scene and announces the object list after each move.
// The old index is read here, so the command must be made while the object still stands at its old
// place. An equal index would be worded as a move down.
tsMoveObjectCommand::tsMoveObjectCommand(tsToolBasedEditor* editor, tsObject* object, int to)
    : tsUndoCommand(editor, object,
                    (to < editor->getScene()->indexOfObject(object)
                         ? QCoreApplication::translate("tsToolBasedEditor", "Move %1 up")
                         : QCoreApplication::translate("tsToolBasedEditor", "Move %1 down"))
                        .arg(QString::fromUtf8(object->getName())))
    , scene(editor->getScene())
    , from(scene->indexOfObject(object))
    , to(to)
{
}

void tsMoveObjectCommand::undo()
{
    scene->moveObject(object, from);
    editor->announceObjectList();
}

void tsMoveObjectCommand::redo()
{
    scene->moveObject(object, to);
    editor->announceObjectList();
}
