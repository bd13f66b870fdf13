// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "tsObjectState.h"
#include "tsUndoCommand.h"

#include <optional>
#include <vector>

class tsCustomWidget;

// One value edit, recorded after the widget made it: one value, or the same
// value of each of several objects edited together, undone and redone as
// one. Values are found by their place (object, property position,
// argument), not by pointer, because undoing an object change may remove the
// property and redoing it makes a new one in the same place.
//
// Consecutive edits of the same values by the same widget (keystrokes in one
// box, the positions of one slider drag) merge into one step; so does an
// object change that a panel's rule makes in answer to the edit, in each of
// the objects.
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
    // Where one edited value lies, and what it held before and after.
    struct Target
    {
        tsObject* object = nullptr;
        int property = -1;
        int index = 0;
        Value before;
        Value after;
        bool isAt(const Target& other) const
        {
            return object == other.object && property == other.property && index == other.index;
        }
    };

    // The first target is the value the writer showed.
    tsValueCommand(tsToolBasedEditor* editor, std::vector<Target> targets, const tsCustomWidget* writer);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    bool isAbout(const tsObject* o, int p, int i) const;
    // True when a write by writer of the values at these places joins this
    // step: the same widget goes on editing the same values.
    bool isContinuedBy(const tsCustomWidget* writer, const std::vector<Target>& places) const;
    const std::vector<Target>& getTargets() const { return targets; }
    // True while an object of the edit may still answer it with a change
    // of its own (the panel's rule), which joins this step.
    bool awaitsAnswer() const;
    // The edit it holds has ended: later writes of the value are steps of
    // their own (an answer of the panel's rule still joins it).
    void close() { closed = true; }

private:
    static QString textOf(const std::vector<Target>& targets, const tsCustomWidget* writer);
    static void write(const Target& target, const Value& value);

    std::vector<Target> targets;
    // Compared, never followed: the widget may be gone.
    const tsCustomWidget* writer;
    bool closed = false;
    // Each target object as it was before and after the rule's change, if
    // one came, in the order of the targets.
    std::vector<std::optional<std::pair<tsObjectState, tsObjectState>>> answers;
};
