// SPDX-License-Identifier: MIT
#include "tsObjectState.h"

#include "tsClassInfo.h"
#include "tsObject.h"
#include "tsProperty.h"

// Copies an object's values into a list in the object's own property order, and later writes them
// back. Taking the state also notes the object's revision, so isCurrent can tell from one
// comparison whether the copy still matches; setValue cuts that link because the state is then no
// longer a plain copy. Values are addressed by position, so restore first evens out the number of
// entries of repeated calls and only then writes.
tsObjectState::tsObjectState(const tsObject* object) : takenFrom(object), takenAt(object->getRevision())
{
    properties.reserve(size_t(object->getNumProperties()));
    for (int i = 0; i < object->getNumProperties(); ++i) {
        const tsProperty* p = object->getProperty(i);
        Property saved{ p->getName(), {}, p->getFileOrder(), p->isSet() };
        saved.values.reserve(size_t(p->getNumPropVals()));
        for (int v = 0; v < p->getNumPropVals(); ++v)
            saved.values.push_back(p->getPropVal(v)->getVariant());
        properties.push_back(std::move(saved));
    }
}

void tsObjectState::restore(tsObject* object) const
{
    // Properties keep the class's call order, so once every repeated call
    // has its number of entries the positions match one to one.
    for (const tsClassInfo::Call& call : object->getClassInfo()->getCalls()) {
        if (!call.repeat)
            continue;
        int wanted = 0;
        for (const Property& p : properties)
            wanted += p.call == call.name ? 1 : 0;
        const char* name = call.name.constData();
        // Surplus entries go from the end, so those that stay keep their positions: with 5 entries
        // and 3 wanted, entry 4 goes first, then entry 3.
        while (object->getNumEntries(name) > wanted)
            object->removeProperty(object->getEntry(name, object->getNumEntries(name) - 1));
        while (object->getNumEntries(name) < wanted)
            object->addProperty(name);
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        tsProperty* p = object->getProperty(int(i));
        if (!p)
            return;
        p->setFileOrder(properties[i].fileOrder);
        // The mark is put back by itself, because setVariant below leaves it alone; writing
        // through setValue would mark every restored call as set.
        p->setMarkedSet(properties[i].set);
        for (size_t v = 0; v < properties[i].values.size(); ++v) {
            if (tsPropVal* value = p->getPropVal(int(v)))
                value->setVariant(properties[i].values[v]);
        }
    }
}

const gcVariant* tsObjectState::value(int property, const char* call, int index) const
{
    // The call name is compared too: once entries were added or removed, the same position may
    // belong to another call.
    if (property < 0 || size_t(property) >= properties.size() || properties[size_t(property)].call != call)
        return nullptr;
    const std::vector<gcVariant>& values = properties[size_t(property)].values;
    return index >= 0 && size_t(index) < values.size() ? &values[size_t(index)] : nullptr;
}

bool tsObjectState::isSet(int property) const
{
    return property >= 0 && size_t(property) < properties.size() && properties[size_t(property)].set;
}

void tsObjectState::setValue(int property, int index, const gcVariant& value, bool set)
{
    // Cut even when the position below does not exist; the state then merely stops counting as
    // current.
    takenFrom = nullptr;
    if (property >= 0 && size_t(property) < properties.size() && index >= 0
        && size_t(index) < properties[size_t(property)].values.size()) {
        properties[size_t(property)].values[size_t(index)] = value;
        properties[size_t(property)].set = set;
    }
}

bool tsObjectState::isCurrent(const tsObject* object) const
{
    return object && object == takenFrom && object->getRevision() == takenAt;
}

bool tsObjectState::operator==(const tsObjectState& other) const
{
    // Only call names and values count here: two states that differ just in file order or set mark
    // are equal.
    return properties == other.properties;
}

int tsObjectState::indexOf(const tsProperty* property)
{
    const tsObject* object = property ? property->getObject() : nullptr;
    if (!object)
        return -1;
    for (int i = 0; i < object->getNumProperties(); ++i) {
        if (object->getProperty(i) == property)
            return i;
    }
    return -1;
}
