// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Reads a fuzzer's bytes as a sequence of small choices; past the end every
// read gives 0, so any input decodes.
class fuzzInput
{
public:
    fuzzInput(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool atEnd() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    // A short text over an alphabet that makes numbers likely.
    QByteArray text(const char* alphabet = "0123456789.-+eE x,\t")
    {
        const int length = byte() % 12;
        const size_t letters = qstrlen(alphabet);
        QByteArray out;
        for (int i = 0; i < length; ++i) {
            const uint8_t b = byte();
            out += b < 200 ? alphabet[b % letters] : char(b);
        }
        return out;
    }
    float number()
    {
        const int16_t raw = int16_t(byte() | (byte() << 8));
        return raw / 1000.0f;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};
