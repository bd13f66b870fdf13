// SPDX-License-Identifier: MIT
#include "tsRenameObjectCommand.h"

#include "tsObject.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>

// Switches an object between two names and makes the references follow, with undo and redo sharing
// one path. The old name is read at construction, before the first redo changes it, and each
// switch then works from the reference text the object has at that moment.
tsRenameObjectCommand::tsRenameObjectCommand(tsToolBasedEditor* editor, tsObject* object, const QByteArray& name)
    : tsUndoCommand(editor, object,
                    QCoreApplication::translate("tsToolBasedEditor", "Rename %1 to %2")
                        .arg(QString::fromUtf8(object->getName()), QString::fromUtf8(name)))
    , scene(editor->getScene())
    , oldName(object->getName())
    , newName(name)
{
}

void tsRenameObjectCommand::undo()
{
    rename(oldName);
}

void tsRenameObjectCommand::redo()
{
    rename(newName);
}

void tsRenameObjectCommand::rename(const QByteArray& to)
{
    // Must be read before the rename, which changes refText: the references are found by the old
    // text.
    const QByteArray from = object->refText();
    scene->renameObject(object, to.constData());
    const std::vector<tsObject*> changed = tsSceneEdit::retarget(*scene, from, object->refText());
    editor->announceObjectList();
    for (tsObject* o : changed)
        editor->announceRestore(o);
}
