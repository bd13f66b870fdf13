// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "guString.h"

class tsProperty;
class tsPropValSchema;

// One typed value of a property: the `x` of setOrigin(x, y).
class TSHOST_EXPORT tsPropVal
{
public:
    tsPropVal(const tsPropValSchema* schema, tsProperty* property);

    const tsPropValSchema* getSchema() const { return schema; }
    tsProperty* getProperty() const { return property; }
    // For reading in place; writes go through setVariant or setValue, which
    // tell the object of the change (tsObject::getRevision, valueWritten). A
    // widget that writes in place tells its view, which calls writtenInPlace.
    gcVariant& getVariant() { return variant; }
    const gcVariant& getVariant() const { return variant; }

    // Fills text with the value's text and returns its characters; null, with
    // text made null, for a vector that was never entered.
    const char* getValue(guString& text) const;
    // Parses text into the value. Returns 1 when taken, 0 (value unchanged)
    // for null text, text that does not parse or is outside the value's type.
    // A value taken marks its property as set (tsProperty::isSet).
    int setValue(const char* text);
    // The typed value as it is, as undo puts it back (the set mark stays).
    void setVariant(const gcVariant& value);
    // Tells the object of a write made through getVariant().
    void writtenInPlace();

private:
    void tellObject();

    const tsPropValSchema* schema;
    tsProperty* property;
    gcVariant variant;
};
