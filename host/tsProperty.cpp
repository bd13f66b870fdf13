// SPDX-License-Identifier: MIT
#include "tsProperty.h"

#include "tsObject.h"
#include "tsPropValSchema.h"

#include <cstring>

// Builds the values of one API call from its class description, and keeps the set mark and file
// order that go with them. Changes to either end in touch, which passes them on to the object. The
// call is held by reference and each value points to a schema inside it, so the call must outlive
// the property.
tsProperty::tsProperty(const tsClassInfo::Call& call, tsObject* object)
    : guBase(call.name.constData()), call(call), object(object)
{
    // Reserved in full first, because growing would move values whose addresses others keep.
    values.reserve(call.args.size());
    for (const tsPropValSchema& schema : call.args)
        values.emplace_back(&schema, this);
}

tsProperty::~tsProperty() = default;

void tsProperty::setFileOrder(int order)
{
    fileOrder = order;
    touch();
}

void tsProperty::markSet()
{
    set = true;
    touch();
}

void tsProperty::setMarkedSet(bool value)
{
    set = value;
    touch();
}

void tsProperty::touch()
{
    if (object)
        object->touch();
}

bool tsProperty::holdsInitialValues() const
{
    for (const tsPropVal& value : values) {
        if (!(value.getVariant() == value.getSchema()->initialValue()))
            return false;
    }
    return true;
}

tsPropVal* tsProperty::getPropVal(int index) const
{
    if (index < 0 || index >= int(values.size()))
        return nullptr;
    return &values[size_t(index)];
}

tsPropVal* tsProperty::findPropVal(const char* argName) const
{
    if (!argName)
        return getPropVal(0);
    for (tsPropVal& v : values) {
        const char* name = v.getSchema()->getArgName();
        if (name && std::strcmp(name, argName) == 0)
            return &v;
    }
    return nullptr;
}
