// SPDX-License-Identifier: MIT
#pragma once

class guString;
class tsObject;

// One value of a named property of an object, read or written as text.
// index selects the value: below 0 the property's first value (found with no
// argument name), else the value at that position.
namespace krPropertyText {

// The value's text pointer from tsPropVal::getValue; null, with value left
// unchanged, when the object, the property or the value is missing.
const char* get(const tsObject* object, const char* apiCall, guString& value, int index);
// tsPropVal::setValue's result; 0, writing nothing, when the object, the
// property or the value is missing.
int set(tsObject* object, const char* apiCall, const char* text, int index);

} // namespace krPropertyText
