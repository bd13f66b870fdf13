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
    // A value and whether its call counted as set: a call the file did not
    // have is saved once it is set, so undo puts the mark back with the value.
    struct Value
    {
        gcVariant variant;
        bool set = false;
        bool operator==(const Value& other) const { return variant == other.variant && set == other.set; }
    };

    tsValueCommand(tsToolBasedEditor* editor, tsObject* object, int property, int index, const Value& before,
                   const Value& after, const tsCustomWidget* writer);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    bool isAbout(const tsObject* o, int p, int i) const { return o == object && p == property && i == index; }
    // The edit it holds has ended: later writes of the value are steps of
    // their own (an answer of the panel's rule still joins it).
    void close() { closed = true; }

private:
    void write(const Value& value);

    int property;
    int index;
    Value before;
    Value after;
    // Compared, never followed: the widget may be gone.
    const tsCustomWidget* writer;
    bool closed = false;
    // The object as it was before and after the rule's change, if one came.
    std::optional<std::pair<tsObjectState, tsObjectState>> consequence;
};
