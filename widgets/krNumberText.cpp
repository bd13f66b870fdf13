// SPDX-License-Identifier: MIT
#include "krNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace krNumberText {

QString formatG(double value, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

double atof(const char* text)
{
    if (!text)
        return 0.0;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    const char* end = p + std::strlen(p);
    double value = 0.0;
    std::chars_format format = std::chars_format::general;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        format = std::chars_format::hex;
    }
    // from_chars takes a sign of its own; a second one is no number.
    if (*p == '-')
        return negative ? -0.0 : 0.0;
    const auto result = std::from_chars(p, end, value, format);
    if (result.ec == std::errc::result_out_of_range) {
        // Like strtod: too large gives infinity, too small gives zero.
        const char exponent = format == std::chars_format::hex ? 'p' : 'e';
        const char* mark = std::find_if(p, result.ptr, [&](char c) { return (c | 0x20) == exponent; });
        value = mark + 1 < result.ptr && mark[1] == '-' ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

} // namespace krNumberText
