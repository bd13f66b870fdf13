// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QUndoCommand>

class tsObject;
class tsToolBasedEditor;

// An undo step of the edit session. It names the object it is about, so
// that the editor can show that object when the step is undone or redone.
class TSHOST_EXPORT tsUndoCommand : public QUndoCommand
{
public:
    tsObject* getObject() const { return object; }

protected:
    tsUndoCommand(tsToolBasedEditor* editor, tsObject* object, const QString& text);
    // True on the push of a step that records an edit already made, false
    // on every redo after it.
    bool firstRedo();

    tsToolBasedEditor* editor;
    tsObject* object;

private:
    bool pushed = false;
};
