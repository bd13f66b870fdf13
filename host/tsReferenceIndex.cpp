// SPDX-License-Identifier: MIT
#include "tsReferenceIndex.h"

#include "tsObject.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"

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
    const auto entry = entries.constFind(value);
    if (entry != entries.constEnd() && entry->text == text)
        return;
    unfile(value);
    if (!text.isEmpty())
        file(value, text);
}

void tsReferenceIndex::file(tsPropVal* value, const QByteArray& text)
{
    tsPropVal*& head = first[text];
    entries.insert(value, Entry{ text, nullptr, head });
    if (head)
        entries[head].previous = value;
    head = value;
}

void tsReferenceIndex::unfile(const tsPropVal* value)
{
    const auto found = entries.constFind(value);
    if (found == entries.constEnd())
        return;
    const Entry entry = *found;
    entries.erase(found);
    if (entry.next)
        entries[entry.next].previous = entry.previous;
    if (entry.previous)
        entries[entry.previous].next = entry.next;
    else if (entry.next)
        first[entry.text] = entry.next;
    else
        first.remove(entry.text);
}

std::vector<tsPropVal*> tsReferenceIndex::valuesNaming(const QByteArray& ref) const
{
    std::vector<tsPropVal*> values;
    for (tsPropVal* v = first.value(ref); v; v = entries.constFind(v)->next)
        values.push_back(v);
    return values;
}
