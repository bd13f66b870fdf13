// SPDX-License-Identifier: MIT
#include "gcVariant.h"

int gcVariant::getInt() const
{
    switch (type) {
    case Int: return i;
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
    type = Int;
    i = value;
}

void gcVariant::setFloat(float value)
{
    type = Float;
    f = value;
}

void gcVariant::setDouble(double value)
{
    type = Double;
    d = value;
}

void gcVariant::setText(const QByteArray& value)
{
    type = Text;
    text = value;
}

void gcVariant::setVec3f(const guVec3f& value)
{
    type = Vec3f;
    hasVector = true;
    vec3f = value;
}

void gcVariant::setVec3d(const guVec3d& value)
{
    type = Vec3d;
    hasVector = true;
    vec3d = value;
}

bool gcVariant::operator==(const gcVariant& o) const
{
    if (type != o.type)
        return false;
    switch (type) {
    case Int: return i == o.i;
    case Float: return f == o.f;
    case Double: return d == o.d;
    case Vec3f: return hasVector == o.hasVector && (!hasVector || vec3f == o.vec3f);
    case Vec3d: return hasVector == o.hasVector && (!hasVector || vec3d == o.vec3d);
    case Text: return text == o.text;
    default: return true;
    }
}
