// SPDX-License-Identifier: MIT
#pragma once

// Three components of one vector value.
template <typename T>
struct guVec3
{
    T x{};
    T y{};
    T z{};

    bool operator==(const guVec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const guVec3& o) const { return !(*this == o); }
};

using guVec3f = guVec3<float>;
using guVec3d = guVec3<double>;
