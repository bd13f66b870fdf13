// SPDX-License-Identifier: MIT
#include "tsValueCommand.h"

#include "tsCustomWidget.h"
#include "tsObject.h"
#include "tsObjectCommand.h"
#include "tsProperty.h"
#include "tsToolBasedEditor.h"

#include <QCoreApplication>

tsValueCommand::tsValueCommand(tsToolBasedEditor* editor, tsObject* object, int property, int index,
                               const Value& before, const Value& after, const tsCustomWidget* writer)
    : tsUndoCommand(editor, object,
                    QCoreApplication::translate("tsToolBasedEditor", "Change %1 of %2")
                        .arg(writer ? writer->caption() : QString::fromUtf8(object->getProperty(property)->getName()),
                             QString::fromUtf8(object->getName())))
    , property(property)
    , index(index)
    , before(before)
    , after(after)
    , writer(writer)
{
}

int tsValueCommand::id() const
{
    return tsToolBasedEditor::EditStepId;
}

bool tsValueCommand::mergeWith(const QUndoCommand* other)
{
    // Once the rule has answered, the edit is complete.
    if (consequence)
        return false;
    if (const auto* edit = dynamic_cast<const tsValueCommand*>(other)) {
        if (closed || !writer || edit->writer != writer || !edit->isAbout(object, property, index))
            return false;
        after = edit->after;
        // Typed back to where it started: no step at all.
        setObsolete(after == before);
        return true;
    }
    const auto* change = dynamic_cast<const tsObjectCommand*>(other);
    if (!change || !change->followsEdit() || change->getObject() != object)
        return false;
    consequence.emplace(change->getBefore(), change->getAfter());
    return true;
}

void tsValueCommand::undo()
{
    if (consequence)
        consequence->first.restore(object);
    write(before);
    editor->announceRestore(object);
}

void tsValueCommand::redo()
{
    if (firstRedo())
        return;
    write(after);
    if (consequence)
        consequence->second.restore(object);
    editor->announceRestore(object);
}

void tsValueCommand::write(const Value& value)
{
    tsProperty* p = object->getProperty(property);
    if (tsPropVal* v = p ? p->getPropVal(index) : nullptr) {
        v->setVariant(value.variant);
        p->setMarkedSet(value.set);
    }
}
