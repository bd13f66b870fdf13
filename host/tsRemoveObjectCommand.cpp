// SPDX-License-Identifier: MIT
#include "tsRemoveObjectCommand.h"

#include "tsObject.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>

// Performs a removal and its reversal in mirrored order. redo looks the references up, saves the
// referrers' values, clears the references and then takes the objects out; undo inserts the
// objects and then restores those values. Between the two, taken owns the objects and places holds
// where they belong. Both announce to the editor only after the scene has changed.
tsRemoveObjectCommand::tsRemoveObjectCommand(tsToolBasedEditor* editor, tsObject* object)
    : tsRemoveObjectCommand(editor, { object },
                            QCoreApplication::translate("tsToolBasedEditor", "Remove %1").arg(QString::fromUtf8(object->getName())))
{
}

// The base class is initialised before objects, so front() is read before going is moved from.
tsRemoveObjectCommand::tsRemoveObjectCommand(tsToolBasedEditor* editor, std::vector<tsObject*> going, const QString& text)
    : tsUndoCommand(editor, going.empty() ? nullptr : going.front(), text)
    , scene(editor->getScene())
    , objects(std::move(going))
{
}

tsRemoveObjectCommand::~tsRemoveObjectCommand() = default;

void tsRemoveObjectCommand::redo()
{
    // One look-up finds the references, for the referrers' values before
    // they go and for clearing them.
    const std::vector<tsPropVal*> references = tsSceneEdit::references(*scene, objects);
    referrers.clear();
    for (tsObject* o : tsSceneEdit::objectsOf(references))
        referrers.emplace_back(o, tsObjectState(o));
    tsSceneEdit::clearReferences(references);
    // takeObjects adds to this list, so places from an earlier redo must go first.
    places.clear();
    taken = scene->takeObjects(objects, &places);
    // The pointers in objects stay valid after the removal, since taken keeps the objects alive.
    for (const tsObject* o : objects)
        editor->forget(o);
    editor->announceObjectList();
    for (const auto& r : referrers)
        editor->announceRestore(r.first);
}

void tsRemoveObjectCommand::undo()
{
    scene->insertObjects(std::move(taken), places);
    taken.clear();
    for (const auto& r : referrers)
        r.second.restore(r.first);
    editor->announceObjectList();
    for (tsObject* o : objects)
        editor->announceRestore(o);
    for (const auto& r : referrers)
        editor->announceRestore(r.first);
}
