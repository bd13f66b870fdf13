// SPDX-License-Identifier: MIT
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <string>

// A short text (up to 11 characters, in FuzzedDataProvider's string
// encoding) over an alphabet that makes numbers likely: a character of the
// alphabet stands for itself, most other bytes are mapped onto it, and the
// highest byte values come through as they are.
inline QByteArray fuzzText(FuzzedDataProvider& in, const char* alphabet = "0123456789.-+eE x,\t")
{
    const std::string raw = in.ConsumeRandomLengthString(11);
    const size_t letters = std::strlen(alphabet);
    QByteArray out;
    for (const char c : raw) {
        const auto b = uint8_t(c);
        out += b >= 200 || std::memchr(alphabet, c, letters) ? c : alphabet[b % letters];
    }
    return out;
}
