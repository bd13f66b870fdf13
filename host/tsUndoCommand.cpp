// SPDX-License-Identifier: MIT
#include "tsUndoCommand.h"

tsUndoCommand::tsUndoCommand(tsToolBasedEditor* editor, tsObject* object, const QString& text)
    : QUndoCommand(text), editor(editor), object(object)
{
}

// QUndoStack::push calls redo itself, so that first call must not apply the edit again.
bool tsUndoCommand::firstRedo()
{
    const bool first = !pushed;
    pushed = true;
    return first;
}
