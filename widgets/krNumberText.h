// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Number texts as the C library gives them in the C locale, whatever locale
// the process runs under (Qt sets the C library's locale from the
// environment, so the plain C functions would read "-0,5" style numbers).
namespace krNumberText {

// printf's "%.<precision>g".
QString formatG(double value, int precision = 6);
// atof: leading white space, a sign, the longest number that follows
// (digits, a decimal point, an exponent; or hexadecimal, inf, nan); the rest
// is ignored, and text without a leading number reads as 0.
double atof(const char* text);

} // namespace krNumberText
