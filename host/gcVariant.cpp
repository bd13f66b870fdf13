// SPDX-License-Identifier: MIT
#include "gcVariant.h"

#include <cstring>
#include <new>

// Keeps one value in a union whose live member is named by type. Only the byte array needs
// construction and destruction, so the setters of other kinds run dropText before they write, and
// setText constructs the array only where none is live. The numeric getters convert between Int,
// Float and Double and give 0 for other kinds.
gcVariant::gcVariant(int type) : type(type)
{
    if (type == Text)
        new (&text) QByteArray();
}

gcVariant::gcVariant(const gcVariant& other) : type(other.type), hasVector(other.hasVector)
{
    if (type == Text)
        new (&text) QByteArray(other.text);
    else
        std::memcpy(&vec3d, &other.vec3d, sizeof vec3d); // the largest member, so whichever holds the value
}

gcVariant& gcVariant::operator=(const gcVariant& other)
{
    if (this == &other)
        return *this;
    if (other.type == Text) {
        // A byte copy of the array would leave two owners of one buffer with only one reference
        // counted.
        setText(other.text);
    } else {
        dropText();
        type = other.type;
        std::memcpy(&vec3d, &other.vec3d, sizeof vec3d);
    }
    hasVector = other.hasVector;
    return *this;
}

gcVariant::~gcVariant()
{
    dropText();
}

void gcVariant::dropText()
{
    if (type == Text) {
        text.~QByteArray();
        // The type changes along with the destruction, or a later dropText, such as the
        // destructor's, would destroy the array twice.
        type = None;
        vec3d = guVec3d();
    }
}

const QByteArray& gcVariant::noText()
{
    static const QByteArray none;
    return none;
}

int gcVariant::getInt() const
{
    switch (type) {
    case Int: return i;
    // Rounds toward zero: 2.9 gives 2 and -2.9 gives -2.
    case Float: return int(f);
    case Double: return int(d);
    default: return 0;
    }
}

float gcVariant::getFloat() const
{
    switch (type) {
    case Int: return float(i);
    case Float: return f;
    case Double: return float(d);
    default: return 0;
    }
}

double gcVariant::getDouble() const
{
    switch (type) {
    case Int: return i;
    case Float: return f;
    case Double: return d;
    default: return 0;
    }
}

void gcVariant::setInt(int value)
{
    dropText();
    type = Int;
    i = value;
}

void gcVariant::setFloat(float value)
{
    dropText();
    type = Float;
    f = value;
}

void gcVariant::setDouble(double value)
{
    dropText();
    type = Double;
    d = value;
}

void gcVariant::setText(const QByteArray& value)
{
    // Constructing over a live array would leak the buffer it holds.
    if (type == Text) {
        text = value;
        return;
    }
    new (&text) QByteArray(value);
    type = Text;
}

void gcVariant::setVec3f(const guVec3f& value)
{
    dropText();
    type = Vec3f;
    hasVector = true;
    vec3f = value;
}

void gcVariant::setVec3d(const guVec3d& value)
{
    dropText();
    type = Vec3d;
    hasVector = true;
    vec3d = value;
}

bool gcVariant::operator==(const gcVariant& o) const
{
    // Kinds are not converted: Int 1 differs from Double 1.0, though getDouble gives 1 for both.
    if (type != o.type)
        return false;
    switch (type) {
    case Int: return i == o.i;
    case Float: return f == o.f;
    case Double: return d == o.d;
    // Two vectors not yet entered are equal; one not entered differs from an entered (0, 0, 0).
    case Vec3f: return hasVector == o.hasVector && (!hasVector || vec3f == o.vec3f);
    case Vec3d: return hasVector == o.hasVector && (!hasVector || vec3d == o.vec3d);
    case Text: return text == o.text;
    default: return true;
    }
}
