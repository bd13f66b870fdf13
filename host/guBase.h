// SPDX-License-Identifier: MIT
#pragma once

#include "guString.h"

// Base of every named host object: classes, objects and properties.
class TSHOST_EXPORT guBase
{
public:
    explicit guBase(const char* name = nullptr) : name(name) {}
    virtual ~guBase();

    const char* getName() const { return name.c_pstr(); }
    void setName(const char* value) { name = value; }

private:
    guString name;
};
