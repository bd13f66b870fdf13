// SPDX-License-Identifier: MIT
#include "tsValueCommand.h"

#include "tsCustomWidget.h"
#include "tsObject.h"
#include "tsObjectCommand.h"
#include "tsProperty.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>

#include <algorithm>

// The targets must not be empty. The base is built first, so textOf still reads them before they
// are moved; answers takes its size from the targets member, which therefore has to be declared
// ahead of it.
tsValueCommand::tsValueCommand(tsToolBasedEditor* editor, std::vector<Target> edited, const tsCustomWidget* writer)
    : tsUndoCommand(editor, edited.front().object, textOf(edited, writer))
    , targets(std::move(edited))
    , writer(writer)
    , answers(targets.size())
{
}

QString tsValueCommand::textOf(const std::vector<Target>& targets, const tsCustomWidget* writer)
{
    const Target& first = targets.front();
    const QString what = writer ? writer->caption()
                                : QString::fromUtf8(first.object->getProperty(first.property)->getName());
    if (targets.size() > 1)
        return QCoreApplication::translate("tsToolBasedEditor", "Change %1 of %n objects", nullptr, int(targets.size()))
            .arg(what);
    // Both texts go in with one arg call, so a "%2" inside the caption is not replaced by the
    // object's name.
    return QCoreApplication::translate("tsToolBasedEditor", "Change %1 of %2")
        .arg(what, QString::fromUtf8(first.object->getName()));
}

int tsValueCommand::id() const
{
    return tsToolBasedEditor::EditStepId;
}

bool tsValueCommand::isAbout(const tsObject* o, int p, int i) const
{
    return std::any_of(targets.begin(), targets.end(),
                       [&](const Target& t) { return t.object == o && t.property == p && t.index == i; });
}

// The places must match one by one in the same order, since merging pairs targets by index. A step
// without a writer is never continued.
bool tsValueCommand::isContinuedBy(const tsCustomWidget* by, const std::vector<Target>& places) const
{
    // Once the rule has answered, the edit is complete.
    const bool answered = std::any_of(answers.begin(), answers.end(), [](const auto& a) { return a.has_value(); });
    if (answered || closed || !writer || by != writer || places.size() != targets.size())
        return false;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].isAt(places[i]))
            return false;
    }
    return true;
}

bool tsValueCommand::awaitsAnswer() const
{
    return std::any_of(answers.begin(), answers.end(), [](const auto& a) { return !a.has_value(); });
}

// Each before stays and only after moves on: 1 to 2 merged with 2 to 3 leaves 1 to 3. False leaves
// the other command as a step of its own.
bool tsValueCommand::mergeWith(const QUndoCommand* other)
{
    if (const auto* edit = dynamic_cast<const tsValueCommand*>(other)) {
        if (!isContinuedBy(edit->writer, edit->targets))
            return false;
        bool unchanged = true;
        for (size_t i = 0; i < targets.size(); ++i) {
            targets[i].after = edit->targets[i].after;
            unchanged = unchanged && targets[i].after == targets[i].before;
        }
        // Typed back to where it started: no step at all.
        setObsolete(unchanged);
        return true;
    }
    const auto* change = dynamic_cast<const tsObjectCommand*>(other);
    if (!change || !change->followsEdit())
        return false;
    // An answer goes to the first target of its object that has none yet, and undo and redo then
    // replay it with that target.
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].object == change->getObject() && !answers[i]) {
            answers[i].emplace(change->getBefore(), change->getAfter());
            return true;
        }
    }
    return false;
}

void tsValueCommand::undo()
{
    // The reverse of redo. The answer's earlier state was recorded after the edit and holds the
    // edited value, so the old value has to be written last.
    for (size_t i = targets.size(); i-- > 0;) {
        if (answers[i])
            answers[i]->first.restore(targets[i].object);
        write(targets[i], targets[i].before);
    }
    // Views hear of the step only after every target is written, so none shows a half-undone
    // state.
    for (const Target& t : targets)
        editor->announceRestore(t.object);
}

void tsValueCommand::redo()
{
    if (firstRedo())
        return;
    // The value goes first and the answer to it second, as they first happened.
    for (size_t i = 0; i < targets.size(); ++i) {
        write(targets[i], targets[i].after);
        if (answers[i])
            answers[i]->second.restore(targets[i].object);
    }
    for (const Target& t : targets)
        editor->announceRestore(t.object);
}

// A property or value that is no longer there is skipped. The set mark is put back too, so undoing
// the first write of an unset property leaves it unset.
void tsValueCommand::write(const Target& target, const Value& value)
{
    tsProperty* p = target.object->getProperty(target.property);
    if (tsPropVal* v = p ? p->getPropVal(target.index) : nullptr) {
        v->setVariant(value.variant);
        p->setMarkedSet(value.set);
    }
}
