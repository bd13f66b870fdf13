// SPDX-License-Identifier: MIT
#include "tsPropValSchema.h"

#include "tsNumberText.h"

namespace {

struct TypeName
{
    tsPropValSchema::ValueType type;
    const char* name;
};

// Searched in both directions, by valueTypeFromName and valueTypeName. A type without a line here
// could not be read by name, and its own name would come out empty.
constexpr TypeName typeNames[] = {
    { tsPropValSchema::IntType, "int" },       { tsPropValSchema::FloatType, "float" },
    { tsPropValSchema::DoubleType, "double" }, { tsPropValSchema::Vec3fType, "vec3f" },
    { tsPropValSchema::Vec3dType, "vec3d" },   { tsPropValSchema::BoolType, "bool" },
    { tsPropValSchema::StringType, "string" }, { tsPropValSchema::EnumType, "enum" },
    { tsPropValSchema::RefType, "ref" },       { tsPropValSchema::ColorType, "color" },
    { tsPropValSchema::FileType, "file" },
};

template <typename T, typename Parse>
bool parseVec3(const QByteArray& text, guVec3<T>* out, Parse parse)
{
    // simplified trims the ends and turns each run of whitespace into one space, so " 1  2 3 "
    // gives three parts, while "1 2" gives two and is refused.
    const QList<QByteArray> parts = text.simplified().split(' ');
    if (parts.size() != 3)
        return false;
    // Filled locally first, so that out stays untouched when a later part fails, as the third one
    // does in "1 2 x".
    guVec3<T> v;
    if (!parse(parts[0], &v.x) || !parse(parts[1], &v.y) || !parse(parts[2], &v.z))
        return false;
    *out = v;
    return true;
}

// One number type: parse the whole text, then store it with the variant's setter.
template <typename T>
bool parseNumber(const QByteArray& text, gcVariant* value, bool (*parse)(const QByteArray&, T*), void (gcVariant::*store)(T))
{
    T v{};
    if (!parse(text, &v))
        return false;
    (value->*store)(v);
    return true;
}

template <typename T, typename Format>
QByteArray formatVec3(const guVec3<T>& v, Format format)
{
    // Single spaces between the parts, the form parseVec3 splits again.
    return format(v.x) + ' ' + format(v.y) + ' ' + format(v.z);
}

bool inUnitRange(float c)
{
    // Both ends belong to the range. NaN fails the comparisons and is therefore refused too.
    return c >= 0.0f && c <= 1.0f;
}

} // namespace

bool tsPropValSchema::valueTypeFromName(const QString& name, ValueType* type)
{
    for (const TypeName& t : typeNames) {
        if (name == QLatin1String(t.name)) {
            *type = t.type;
            return true;
        }
    }
    return false;
}

const char* tsPropValSchema::valueTypeName(ValueType type)
{
    for (const TypeName& t : typeNames) {
        if (t.type == type)
            return t.name;
    }
    return "";
}

tsPropValSchema::tsPropValSchema(const char* argName, ValueType type)
    : argName(argName), type(type)
{
}

int tsPropValSchema::getVariantType() const
{
    switch (type) {
    case IntType: return gcVariant::Int;
    case FloatType: return gcVariant::Float;
    case DoubleType: return gcVariant::Double;
    case Vec3fType:
    case ColorType: return gcVariant::Vec3f;
    case Vec3dType: return gcVariant::Vec3d;
    // Bool, string, enum, ref and file values are all held as text; parse checks what that text
    // may be.
    default: return gcVariant::Text;
    }
}

bool tsPropValSchema::setMinText(const QByteArray& text)
{
    // The type is tested first, so a vector or text type takes no bounds even where the text would
    // parse as its value.
    return isNumber() && parse(text, &minValue);
}

bool tsPropValSchema::setMaxText(const QByteArray& text)
{
    return isNumber() && parse(text, &maxValue);
}

bool tsPropValSchema::setDefaultText(const QByteArray& text)
{
    // The default passes the same checks as any other value. Enum values and the reference class
    // must therefore be set before it: with the enum list still empty, each default would be
    // refused.
    return parse(text, &defaultValue);
}

bool tsPropValSchema::parse(const QByteArray& text, gcVariant* value) const
{
    switch (type) {
    case IntType: return parseNumber(text, value, tsNumberText::parseInt, &gcVariant::setInt);
    case FloatType: return parseNumber(text, value, tsNumberText::parseFloat, &gcVariant::setFloat);
    case DoubleType: return parseNumber(text, value, tsNumberText::parseDouble, &gcVariant::setDouble);
    case Vec3fType:
    case ColorType: {
        guVec3f v;
        if (!parseVec3(text, &v, tsNumberText::parseFloat))
            return false;
        // "1 0.5 2" is a valid vec3f but no color, since its third part is above 1.
        if (type == ColorType && !(inUnitRange(v.x) && inUnitRange(v.y) && inUnitRange(v.z)))
            return false;
        value->setVec3f(v);
        return true;
    }
    case Vec3dType: {
        guVec3d v;
        if (!parseVec3(text, &v, tsNumberText::parseDouble))
            return false;
        value->setVec3d(v);
        return true;
    }
    case BoolType:
        if (text != "true" && text != "false")
            return false;
        break;
    case EnumType:
        // The match is exact, including case: with "Left" in the list, "left" is refused.
        if (!enumValues.contains(text))
            return false;
        break;
    case RefType:
        // "Class::Name", or empty for no object. Whether the object exists is
        // the scene's to check; "Class::" alone names none.
        if (!text.isEmpty()) {
            // With refClass "Sponsor" the text has to start with "Sponsor::"; with no class set,
            // "::" anywhere in it is enough.
            const QByteArray prefix = (refClass.isEmpty() ? QByteArray() : refClass) + "::";
            if (refClass.isEmpty() ? !text.contains("::") : !text.startsWith(prefix))
                return false;
        }
        break;
    case StringType:
    case FileType:
        break;
    }
    // Only the types held as text get here; numbers and vectors have returned above with their own
    // setters.
    value->setText(text);
    return true;
}

QByteArray tsPropValSchema::format(const gcVariant& value) const
{
    // Goes by the tag the variant carries, not by this schema's type, so a color is written like
    // any other float vector.
    switch (value.getType()) {
    case gcVariant::Int: return tsNumberText::formatInt(value.getInt());
    case gcVariant::Float: return tsNumberText::formatFloat(value.getFloat());
    case gcVariant::Double: return tsNumberText::formatDouble(value.getDouble());
    case gcVariant::Vec3f:
        return value.getVec3f() ? formatVec3(*value.getVec3f(), tsNumberText::formatFloat) : QByteArray();
    case gcVariant::Vec3d:
        return value.getVec3d() ? formatVec3(*value.getVec3d(), tsNumberText::formatDouble) : QByteArray();
    // A null text becomes an empty one, which keeps the null result apart for a vector that was
    // never entered.
    case gcVariant::Text: return value.getText().isNull() ? QByteArray("") : value.getText();
    default: return QByteArray();
    }
}

gcVariant tsPropValSchema::initialValue() const
{
    // The tag None means that no default was set. A default of 0 or of empty text carries a type
    // tag and is returned here.
    if (defaultValue.getType() != gcVariant::None)
        return defaultValue;
    // Created with its tag up front, so a vector has its type even while not entered.
    gcVariant v(getVariantType());
    switch (type) {
    case IntType: v.setInt(0); break;
    case FloatType: v.setFloat(0); break;
    case DoubleType: v.setDouble(0); break;
    case BoolType: v.setText("false"); break;
    // Without a default, an enum listing "left" and "right" starts as "left"; an empty list leaves
    // empty text.
    case EnumType: v.setText(enumValues.isEmpty() ? QByteArray("") : enumValues.first()); break;
    case StringType:
    case RefType:
    case FileType: v.setText(""); break;
    default: break; // vectors start not entered
    }
    return v;
}
