// SPDX-License-Identifier: MIT
#pragma once

// Number texts read as the C library reads them in the C locale, whatever
// locale the process runs under (Qt sets the C library's locale from the
// environment, so the plain C functions would read "-0,5" style numbers).
namespace krNumberText {

// atof in the C locale: leading white space, a sign, the longest number that
// follows (digits, a decimal point, an exponent; or hexadecimal, inf, nan);
// the rest is ignored, and text without a leading number reads as 0.
double atof(const char* text);

} // namespace krNumberText
