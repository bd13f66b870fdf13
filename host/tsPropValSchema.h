// SPDX-License-Identifier: MIT
#pragma once

#include "gcVariant.h"
#include "guString.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What one value of an API call may hold: its argument name, its type, its
// range and default, and for enumerations and references what they may name.
// It also owns the value text of its type, both ways.
class TSHOST_EXPORT tsPropValSchema
{
public:
    enum ValueType {
        IntType,
        FloatType,
        DoubleType,
        Vec3fType,
        Vec3dType,
        BoolType,
        StringType,
        EnumType,
        RefType,
        ColorType,
        FileType,
    };

    // The type names of scene files: "int", "float", "vec3d", "ref", ...
    static bool valueTypeFromName(const QString& name, ValueType* type);
    static const char* valueTypeName(ValueType type);

    tsPropValSchema(const char* argName, ValueType type);

    const char* getArgName() const { return argName.c_pstr(); }
    ValueType getValueType() const { return type; }
    // The gcVariant tag that values of this schema carry.
    int getVariantType() const;

    const gcVariant& getMinValue() const { return minValue; }
    const gcVariant& getMaxValue() const { return maxValue; }
    const gcVariant& getDefault() const { return defaultValue; }
    // Each returns false, changing nothing, for text that is no value of the type.
    bool setMinText(const QByteArray& text);
    bool setMaxText(const QByteArray& text);
    bool setDefaultText(const QByteArray& text);

    const QList<QByteArray>& getEnumValues() const { return enumValues; }
    void setEnumValues(const QList<QByteArray>& values) { enumValues = values; }
    const QByteArray& getRefClass() const { return refClass; }
    void setRefClass(const QByteArray& className) { refClass = className; }
    bool isReadOnly() const { return readOnly; }
    void setReadOnly(bool value) { readOnly = value; }

    // Text into a value of this type; false, leaving value alone, when the
    // text does not parse or is outside what the type can hold.
    bool parse(const QByteArray& text, gcVariant* value) const;
    // The value as text; a null array for a vector that was never entered.
    QByteArray format(const gcVariant& value) const;
    // The value a new property starts with: the default, else the type's zero.
    gcVariant initialValue() const;

private:
    bool isNumber() const { return type == IntType || type == FloatType || type == DoubleType; }

    guString argName;
    ValueType type;
    gcVariant minValue;
    gcVariant maxValue;
    gcVariant defaultValue;
    QList<QByteArray> enumValues;
    QByteArray refClass;
    bool readOnly = false;
};
