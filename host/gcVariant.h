// SPDX-License-Identifier: MIT
#pragma once

#include "guVec3.h"
#include "tshost_global.h"

#include <QByteArray>

// A tagged value: the storage of one property value and of schema bounds.
// A vector kind may hold no vector yet ("not entered"), which is different
// from (0, 0, 0).
class TSHOST_EXPORT gcVariant
{
public:
    enum Type {
        None = 0,
        Int = 1,
        Float = 3,
        Double = 4,
        Vec3f = 11,
        Vec3d = 13,
        // Every other kind (bool, string, enumeration, reference, file) is text.
        Text = 20,
    };

    gcVariant(int type = None);
    gcVariant(const gcVariant& other);
    gcVariant& operator=(const gcVariant& other);
    ~gcVariant();

    int getType() const { return type; }

    int getInt() const;
    float getFloat() const;
    double getDouble() const;
    // Null for a value of another kind.
    const QByteArray& getText() const { return type == Text ? text : noText(); }
    void setInt(int value);
    void setFloat(float value);
    void setDouble(double value);
    void setText(const QByteArray& value);

    // Null while the vector has not been entered.
    const guVec3f* getVec3f() const { return type == Vec3f && hasVector ? &vec3f : nullptr; }
    const guVec3d* getVec3d() const { return type == Vec3d && hasVector ? &vec3d : nullptr; }
    void setVec3f(const guVec3f& value);
    void setVec3d(const guVec3d& value);

    bool operator==(const gcVariant& other) const;
    bool operator!=(const gcVariant& other) const { return !(*this == other); }

private:
    // The text goes before a value of another kind is put in its place.
    void dropText();
    static const QByteArray& noText();

    int type = None;
    bool hasVector = false;
    // The type says which one holds the value: a scene holds millions of
    // values, each of one kind, the text included. All of it starts zero.
    union {
        int i;
        float f;
        double d;
        guVec3f vec3f;
        guVec3d vec3d{};
        QByteArray text;
    };
};
