// SPDX-License-Identifier: MIT
#pragma once

#include "tsObjectState.h"
#include "tsUndoCommand.h"

// One change of an object as a whole: entries added or removed, or several
// values written at once. It records a change already made.
class TSHOST_EXPORT tsObjectCommand : public tsUndoCommand
{
public:
    // followsEdit: the change is the consequence of the value edit just
    // recorded (a rule of the panel reacting to it), and belongs to its step.
    tsObjectCommand(tsToolBasedEditor* editor, tsObject* object, tsObjectState before, tsObjectState after,
                    bool followsEdit);

    int id() const override;
    void undo() override;
    void redo() override;

    const tsObjectState& getBefore() const { return before; }
    const tsObjectState& getAfter() const { return after; }
    bool followsEdit() const { return follows; }

private:
    tsObjectState before;
    tsObjectState after;
    bool follows;
};
