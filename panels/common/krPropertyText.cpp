// SPDX-License-Identifier: MIT
#include "krPropertyText.h"

#include "tsObject.h"
#include "tsProperty.h"

namespace krPropertyText {
namespace {

// Shared lookup behind get and set, so neither has to test the object or property itself. The sign
// of index picks the route: -1 asks findPropVal without a name, while 0 and 1, as
// resetNegativeOrigin passes for x and y, go to getPropVal.
tsPropVal* select(const tsObject* object, const char* apiCall, int index)
{
    const tsProperty* property = object ? object->findProperty(apiCall) : nullptr;
    if (!property)
        return nullptr;
    return index < 0 ? property->findPropVal(nullptr) : property->getPropVal(index);
}

} // namespace

const char* get(const tsObject* object, const char* apiCall, guString& value, int index)
{
    const tsPropVal* propVal = select(object, apiCall, index);
    return propVal ? propVal->getValue(value) : nullptr;
}

int set(tsObject* object, const char* apiCall, const char* text, int index)
{
    tsPropVal* propVal = select(object, apiCall, index);
    return propVal ? propVal->setValue(text) : 0;
}

} // namespace krPropertyText
