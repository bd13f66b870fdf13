// SPDX-License-Identifier: MIT
#include "krNumberText.h"

#include <clocale>
#include <cstdlib>
#ifndef _WIN32
#include <locale.h>
#endif

namespace krNumberText {

// The C library's own reading, with a C locale of its own: no other
// implementation matches it in every corner ("-x", "0xnan", overflow).
double atof(const char* text)
{
    if (!text)
        return 0.0;
#ifdef _WIN32
    static const _locale_t c = _create_locale(LC_ALL, "C");
    return _strtod_l(text, nullptr, c);
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text, nullptr, c);
#endif
}

} // namespace krNumberText
