// SPDX-License-Identifier: MIT
#include "tsRemoveObjectCommand.h"

#include "tsObject.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>

tsRemoveObjectCommand::tsRemoveObjectCommand(tsToolBasedEditor* editor, tsObject* object)
    : tsUndoCommand(editor, object,
                    QCoreApplication::translate("tsToolBasedEditor", "Remove %1").arg(QString::fromUtf8(object->getName())))
    , scene(editor->getScene())
{
}

tsRemoveObjectCommand::~tsRemoveObjectCommand() = default;

void tsRemoveObjectCommand::redo()
{
    // One look-up finds the references, for the referrers' values before
    // they go and for clearing them.
    const std::vector<tsPropVal*> references = tsSceneEdit::references(*scene, object);
    referrers.clear();
    for (tsObject* o : tsSceneEdit::objectsOf(references))
        referrers.emplace_back(o, tsObjectState(o));
    tsSceneEdit::clearReferences(references);
    index = scene->indexOfObject(object);
    taken = scene->takeObject(object);
    editor->forget(object);
    editor->announceObjectList();
    for (const auto& r : referrers)
        editor->announceRestore(r.first);
}

void tsRemoveObjectCommand::undo()
{
    scene->insertObject(index, std::move(taken));
    for (const auto& r : referrers)
        r.second.restore(r.first);
    editor->announceObjectList();
    editor->announceRestore(object);
    for (const auto& r : referrers)
        editor->announceRestore(r.first);
}
