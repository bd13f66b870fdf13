// SPDX-License-Identifier: MIT
#include "tsObjectCommand.h"

#include "tsObject.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>

// Keeps two states of one object, from before and after a change; undo and redo restore the
// matching one and then announce the object as restored.
tsObjectCommand::tsObjectCommand(tsToolBasedEditor* editor, tsObject* object, tsObjectState before,
                                 tsObjectState after, bool followsEdit)
    : tsUndoCommand(editor, object,
                    QCoreApplication::translate("tsToolBasedEditor", "Change %1").arg(QString::fromUtf8(object->getName())))
    , before(std::move(before))
    , after(std::move(after))
    , follows(followsEdit)
{
}

int tsObjectCommand::id() const
{
    return tsToolBasedEditor::EditStepId;
}

void tsObjectCommand::undo()
{
    before.restore(object);
    editor->announceRestore(object);
}

void tsObjectCommand::redo()
{
    // While firstRedo returns true, the object keeps its present values and nothing is announced.
    if (firstRedo())
        return;
    after.restore(object);
    editor->announceRestore(object);
}
