// SPDX-License-Identifier: MIT
#include "tsReferenceIndex.h"

#include "tsObject.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"

// Finds who names an object without walking the scene: reference values are kept in doubly linked
// lists, one for each text hash. first holds the head of each list, and entries holds each value's
// hash and neighbours. Objects and properties are broken down to single values, which update files
// or refiles and unfile takes out, and valuesNaming walks one list and compares the texts.
void tsReferenceIndex::addObject(const tsObject* object)
{
    for (const auto& property : object->storedProperties())
        addProperty(property.get());
}

void tsReferenceIndex::removeObject(const tsObject* object)
{
    for (const auto& property : object->storedProperties())
        removeProperty(property.get());
}

void tsReferenceIndex::addProperty(const tsProperty* property)
{
    for (int v = 0; v < property->getNumPropVals(); ++v)
        update(property->getPropVal(v));
}

void tsReferenceIndex::removeProperty(const tsProperty* property)
{
    for (int v = 0; v < property->getNumPropVals(); ++v)
        unfile(property->getPropVal(v));
}

void tsReferenceIndex::update(tsPropVal* value)
{
    if (value->getSchema()->getValueType() != tsPropValSchema::RefType)
        return;
    const QByteArray& text = value->getVariant().getText();
    const size_t hash = qHash(text);
    const auto entry = entries.constFind(value);
    // An equal hash means the value is already in the right list, even if its text differs. Empty
    // text goes on, so that a value that was filed and then emptied is taken out.
    if (entry != entries.constEnd() && entry->hash == hash && !text.isEmpty())
        return;
    unfile(value);
    if (!text.isEmpty())
        file(value, hash);
}

void tsReferenceIndex::file(tsPropVal* value, size_t hash)
{
    tsPropVal*& head = first[hash];
    // The new value goes in front: filing C before A, B gives C, A, B.
    entries.insert(value, Entry{ hash, nullptr, head });
    if (head)
        entries[head].previous = value;
    head = value;
}

void tsReferenceIndex::unfile(const tsPropVal* value)
{
    const auto found = entries.constFind(value);
    if (found == entries.constEnd())
        return;
    // Copied, because erase invalidates found while the neighbours must still be joined.
    const Entry entry = *found;
    entries.erase(found);
    if (entry.next)
        entries[entry.next].previous = entry.previous;
    // Without a previous value this one was the head, so first moves on to the next. The last
    // value of a list takes its key along, so first keeps no null heads.
    if (entry.previous)
        entries[entry.previous].next = entry.next;
    else if (entry.next)
        first[entry.hash] = entry.next;
    else
        first.remove(entry.hash);
}

std::vector<tsPropVal*> tsReferenceIndex::valuesNaming(const QByteArray& ref) const
{
    std::vector<tsPropVal*> values;
    for (tsPropVal* v = first.value(qHash(ref)); v; v = entries.constFind(v)->next) {
        if (v->getVariant().getText() == ref)
            values.push_back(v);
    }
    return values;
}
