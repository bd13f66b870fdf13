// SPDX-License-Identifier: MIT
#include "tsPropVal.h"

#include "tsPropValSchema.h"
#include "tsProperty.h"

tsPropVal::tsPropVal(const tsPropValSchema* schema, tsProperty* property)
    : schema(schema), property(property), variant(schema->initialValue())
{
}

const char* tsPropVal::getValue(guString& text) const
{
    const QByteArray value = schema->format(variant);
    text = value.isNull() ? nullptr : value.constData();
    return text.c_pstr();
}

void tsPropVal::setVariant(const gcVariant& value)
{
    variant = value;
    if (property)
        property->touch();
}

int tsPropVal::setValue(const char* text)
{
    if (!text)
        return 0;
    if (!schema->parse(QByteArray(text), &variant))
        return 0;
    // Marking the property set tells its object of the change.
    if (property)
        property->markSet();
    return 1;
}
