// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <string>

// A text that may also be null: the host's string type. Made from a null
// pointer it stays null and converts back to a null pointer, which is how the
// API tags say "no argument name" or "no key".
class TSHOST_EXPORT guString
{
public:
    guString() = default;
    guString(const char* text);

    guString& operator=(const char* text);

    operator const char*() const { return c_pstr(); }
    // Never null: the empty text for a null string.
    const char* c_str() const { return text.c_str(); }
    // Null for a null string.
    const char* c_pstr() const { return null ? nullptr : text.c_str(); }
    unsigned length() const { return unsigned(text.size()); }
    bool isNull() const { return null; }

    // True when both are null or both hold the same characters.
    bool compare(const char* other) const;
    // Asked for every bound widget on every refresh: the lengths decide most
    // mismatches without a walk over the characters.
    bool compare(const guString& other) const { return null == other.null && text == other.text; }

    // printf-style formatting into the string, never past its end. The format
    // is always the caller's own literal, never outside text.
    int sprintf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);

private:
    bool null = true;
    std::string text;
};
