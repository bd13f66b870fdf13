// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "tsObjectState.h"
#include "tsUndoCommand.h"

#include <optional>

class tsCustomWidget;

// One value edit, recorded after the widget made it. The value is found by
// its place (object, property position, argument), not by pointer, because
// undoing an object change may remove the property and redoing it makes a
// new one in the same place.
//
// Consecutive edits of the same value by the same widget (keystrokes in one
// box, the positions of one slider drag) merge into one step; so does an
// object change that a panel's rule makes in answer to the edit.
class TSHOST_EXPORT tsValueCommand : public tsUndoCommand
{
public:
    tsValueCommand(tsToolBasedEditor* editor, tsObject* object, int property, int index, const gcVariant& before,
                   const gcVariant& after, const tsCustomWidget* writer);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    bool isAbout(const tsObject* o, int p, int i) const { return o == object && p == property && i == index; }

private:
    void write(const gcVariant& value);

    int property;
    int index;
    gcVariant before;
    gcVariant after;
    // Compared, never followed: the widget may be gone.
    const tsCustomWidget* writer;
    // The object as it was before and after the rule's change, if one came.
    std::optional<std::pair<tsObjectState, tsObjectState>> consequence;
};
