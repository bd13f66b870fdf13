// SPDX-License-Identifier: MIT
#include "tsPropVal.h"

#include "tsLog.h"
#include "tsObject.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"

namespace {

// "Score setOrigin x": which value a message is about.
QByteArray describe(const tsPropVal& value)
{
    // Built from whatever is known: a value without a property or object still gets the parts that
    // exist.
    QByteArray text;
    if (const tsProperty* property = value.getProperty()) {
        if (property->getObject())
            text = QByteArray(property->getObject()->getName()) + ' ';
        text += property->getCall().name;
    }
    if (value.getSchema()->getArgName())
        text += ' ' + QByteArray(value.getSchema()->getArgName());
    return text;
}

} // namespace

tsPropVal::tsPropVal(const tsPropValSchema* schema, tsProperty* property)
    : schema(schema), property(property), variant(schema->initialValue())
{
}

const char* tsPropVal::getValue(guString& text) const
{
    const QByteArray value = schema->format(variant);
    // A null array has to stay a null text, or a vector never entered would look like an empty
    // string.
    text = value.isNull() ? nullptr : value.constData();
    return text.c_pstr();
}

void tsPropVal::setVariant(const gcVariant& value)
{
    variant = value;
    writtenInPlace();
}

void tsPropVal::writtenInPlace()
{
    if (property)
        property->touch();
    tellObject();
}

void tsPropVal::tellObject()
{
    if (tsObject* object = property ? property->getObject() : nullptr)
        object->valueWritten(this);
}

int tsPropVal::setValue(const char* text)
{
    if (!text)
        return 0;
    // parse writes to variant only on success, so refused text leaves the old value, the set mark
    // and the object's revision as they were.
    if (!schema->parse(QByteArray(text), &variant)) {
        qCInfo(tsLog).nospace().noquote() << "value refused: " << describe(*this) << ": \"" << text
                                          << "\" does not parse as " << tsPropValSchema::valueTypeName(schema->getValueType());
        return 0;
    }
    // Marking the property set tells its object of the change.
    if (property)
        property->markSet();
    // markSet only reports that the property changed; this call tells the object which value was
    // written, as writtenInPlace does after its touch.
    tellObject();
    return 1;
}
