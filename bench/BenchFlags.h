// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstring>

// Takes "--flag=value" out of the arguments, so that the benchmark library
// does not see it; null when the flag is not given.
inline const char* takeFlag(int& argc, char** argv, const char* flag)
{
    const size_t length = std::strlen(flag);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, length) == 0 && argv[i][length] == '=') {
            const char* value = argv[i] + length + 1;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return value;
        }
    }
    return nullptr;
}
