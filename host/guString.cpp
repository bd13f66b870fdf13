// SPDX-License-Identifier: MIT
#include "guString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// Sets the null flag and the characters together, so a null string always holds empty text, yet
// compares unequal to "".
guString::guString(const char* value)
{
    *this = value;
}

guString& guString::operator=(const char* value)
{
    null = value == nullptr;
    if (value)
        text.assign(value);
    else
        text.clear();
    return *this;
}

bool guString::compare(const char* other) const
{
    if (null || other == nullptr)
        return null && other == nullptr;
    return std::strcmp(text.c_str(), other) == 0;
}

int guString::sprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    // The first pass only measures; it uses up its argument list, hence the copy.
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (needed < 0) {
        va_end(args);
        return needed;
    }
    // One extra character for the terminator, cut off again below; text stays intact until
    // formatting is done.
    std::string out(size_t(needed) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    va_end(args);
    out.resize(size_t(needed));
    text = std::move(out);
    null = false;
    return needed;
}
