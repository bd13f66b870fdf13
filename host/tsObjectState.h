// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "tshost_global.h"

#include <QByteArray>

#include <vector>

class tsObject;
class tsProperty;

// The values of one object at one moment, property by property in the
// object's order: what an undo step puts back. Values are kept typed, not as
// texts, so that putting them back gives exactly what was there (a vector
// never entered stays not entered, a float keeps every digit).
class TSHOST_EXPORT tsObjectState
{
public:
    tsObjectState() = default;
    explicit tsObjectState(const tsObject* object);

    // Gives the object these values; the entries of repeated calls are added
    // or removed at the end of their call to match. The object must be of
    // the class the state was taken from.
    void restore(tsObject* object) const;

    // The value of argument index of property at that position, or null when
    // the state has no such value or that property is not of that call.
    const gcVariant* value(int property, const char* call, int index) const;
    // Whether the property at that position counted as set (saved even
    // where the file did not have it); false for no such property.
    bool isSet(int property) const;
    // Records a value written to the object and the set mark it left.
    void setValue(int property, int index, const gcVariant& value, bool set);

    // True while the object holds the values this state was taken from it:
    // nothing was written to it since, and the state was not changed.
    bool isCurrent(const tsObject* object) const;

    bool operator==(const tsObjectState& other) const;
    bool operator!=(const tsObjectState& other) const { return !(*this == other); }

    // Where property stands among its object's properties; -1 if nowhere.
    static int indexOf(const tsProperty* property);

private:
    struct Property
    {
        QByteArray call;
        std::vector<gcVariant> values;
        // How saving treats the call: where the file had it, whether it was set.
        int fileOrder = -1;
        bool set = false;
        bool operator==(const Property& other) const { return call == other.call && values == other.values; }
    };
    std::vector<Property> properties;
    // The object and its revision when this state was taken; null once the
    // state no longer is a plain copy.
    const tsObject* takenFrom = nullptr;
    quint64 takenAt = 0;
};
