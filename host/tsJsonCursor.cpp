// SPDX-License-Identifier: MIT
#include "tsJsonCursor.h"

namespace {

// The four blanks JSON allows between tokens. A NUL is not one of them, so peek stops at the one
// QByteArray keeps after its last byte.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Needs four hex digits at the address, as nothing here tests them.
uint hexValue(const char* digits)
{
    uint value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = digits[i];
        // Setting bit 0x20 turns a capital letter into a small one, so 'C' and 'c' both give 12;
        // "00e9" adds up to 14 * 16 + 9 = 233.
        value = value * 16 + uint(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}

// The code point picks the length, one to four bytes: 0xE9 takes two, 0xC3 and 0xA9.
void appendUtf8(uint code, QByteArray* out)
{
    if (code < 0x80) {
        out->append(char(code));
    } else if (code < 0x800) {
        out->append(char(0xC0 | (code >> 6)));
        out->append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out->append(char(0xE0 | (code >> 12)));
        out->append(char(0x80 | ((code >> 6) & 0x3F)));
        out->append(char(0x80 | (code & 0x3F)));
    } else {
        out->append(char(0xF0 | (code >> 18)));
        out->append(char(0x80 | ((code >> 12) & 0x3F)));
        out->append(char(0x80 | ((code >> 6) & 0x3F)));
        out->append(char(0x80 | (code & 0x3F)));
    }
}

} // namespace

char tsJsonCursor::peek()
{
    while (isSpace(*at))
        ++at;
    return *at;
}

// Goes before each element, the first included: in "[1,2]" it stays on the 1, later steps over the
// comma, and at last takes the bracket. The element must be read or skipped between two calls.
bool tsJsonCursor::more()
{
    const char c = peek();
    if (c == ']' || c == '}') {
        ++at;
        return false;
    }
    if (c == ',')
        ++at;
    return true;
}

void tsJsonCursor::readText(QByteArray* out)
{
    // clear() would give the buffer up; resize(0) keeps it.
    out->resize(0);
    // Called only to pass blanks, since decode takes the character it is given for the opening
    // quote.
    peek();
    at = decode(at, out);
}

void tsJsonCursor::readKey(QByteArray* out)
{
    readText(out);
    peek();
    ++at; // the colon
}

// Takes one token a turn until no bracket is open, so a plain value ends after the first turn. For
// {"a":[1,2]} the depth goes 1, 2, 1, 0.
void tsJsonCursor::skipValue()
{
    int depth = 0;
    do {
        switch (peek()) {
        case '"':
            // Texts are passed whole, so a bracket inside one does not count. The character after
            // a backslash is stepped over with it, which keeps an escaped quote from ending the
            // text.
            for (++at; *at != '"'; ++at) {
                if (*at == '\\')
                    ++at;
            }
            ++at;
            break;
        case '[':
        case '{':
            ++depth;
            ++at;
            break;
        case ']':
        case '}':
            --depth;
            ++at;
            break;
        case ',':
        case ':':
            ++at;
            break;
        default: // a number, true, false or null
            // The test against end matters for a number that is the whole text, with no bracket or
            // comma after it.
            while (at < end && !isSpace(*at) && *at != ',' && *at != ']' && *at != '}')
                ++at;
            break;
        }
    } while (depth > 0);
}

const char* tsJsonCursor::decode(const char* from, QByteArray* out)
{
    const char* p = from + 1;
    for (;;) {
        const char* run = p;
        while (*p != '"' && *p != '\\')
            ++p;
        out->append(run, p - run);
        if (*p == '"')
            return p + 1;
        const char escaped = p[1];
        p += 2;
        switch (escaped) {
        case 'b': out->append('\b'); break;
        case 'f': out->append('\f'); break;
        case 'n': out->append('\n'); break;
        case 'r': out->append('\r'); break;
        case 't': out->append('\t'); break;
        case 'u': {
            uint code = hexValue(p);
            p += 4;
            // The second escape is consumed only if it is a low half; otherwise p stays before it
            // and the next turn decodes it by itself.
            if (code >= 0xD800 && code <= 0xDBFF && p[0] == '\\' && p[1] == 'u') {
                const uint low = hexValue(p + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    p += 6;
                }
            }
            appendUtf8(code, out);
            break;
        }
        default:
            // '"', '\\', '/', and any other character, which the JSON
            // parser takes for itself too.
            appendUtf8(uchar(escaped), out);
            break;
        }
    }
}
