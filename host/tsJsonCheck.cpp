// SPDX-License-Identifier: MIT
#include "tsJsonCheck.h"

#include "tsJsonCursor.h"

#include <algorithm>
#include <cstring>

namespace {

// How deep QJsonDocument lets lists and objects nest.
constexpr int nestingLimit = 1024;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

bool isHighSurrogate(uint code)
{
    return code >= 0xD800 && code <= 0xDBFF;
}

bool isLowSurrogate(uint code)
{
    return code >= 0xDC00 && code <= 0xDFFF;
}

// The four hex digits of a \u escape that at begins; false for a character
// that is not one.
bool hexCode(const char* at, uint* code)
{
    *code = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = at[i];
        if (!isHexDigit(c))
            return false;
        *code = *code * 16 + uint(isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return true;
}

// A key of an object: a view into the text where it has no escapes.
struct Key
{
    QByteArray text;
    qsizetype at;
};

// Recursive descent as QJsonDocument's parser goes, taking exactly what it
// takes: its quirks included (any character may follow a backslash, and a
// number is what QByteArray::toLongLong or toDouble reads).
class Checker
{
public:
    Checker(const QByteArray& json, tsJsonCheck* result)
        : begin(json.constData()), p(begin), end(begin + json.size()), result(result), keysByDepth(nestingLimit)
    {
    }

    bool document();

private:
    bool space()
    {
        while (p < end && isSpace(*p))
            ++p;
        return p < end;
    }
    bool value(int depth);
    bool object(int depth);
    bool list(int depth);
    bool text(Key* key);
    bool escape();
    bool character();
    bool literal(const char* word);
    bool number();
    void lookForTwins(const std::vector<Key>& keys);

    const char* begin;
    const char* p;
    const char* end;
    tsJsonCheck* result;
    // The keys of the objects open at each depth, kept to find one given twice.
    std::vector<std::vector<Key>> keysByDepth;
};

bool Checker::document()
{
    if (end - p > 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    result->start = p - begin;
    if (!space())
        return false;
    if (*p == '{')
        result->rootIsObject = true;
    else if (*p != '[')
        return false;
    if (!value(0))
        return false;
    space();
    return p == end;
}

bool Checker::value(int depth)
{
    switch (*p) {
    case '{': return object(depth + 1);
    case '[': return list(depth + 1);
    case '"': return text(nullptr);
    case 't': return literal("true");
    case 'f': return literal("false");
    case 'n': return literal("null");
    default: return number();
    }
}

bool Checker::object(int depth)
{
    if (depth > nestingLimit)
        return false;
    ++p;
    std::vector<Key>& keys = keysByDepth[size_t(depth - 1)];
    keys.clear();
    if (!space())
        return false;
    if (*p == '}') {
        ++p;
        return true;
    }
    for (;;) {
        if (*p != '"')
            return false;
        Key key{ QByteArray(), p - begin };
        if (!text(&key) || !space() || *p != ':')
            return false;
        ++p;
        if (!space())
            return false;
        if (depth == 1)
            result->rootMembers.push_back({ QByteArray(key.text.constData(), key.text.size()), p - begin, *p });
        keys.push_back(std::move(key));
        if (!value(depth) || !space())
            return false;
        if (*p == '}')
            break;
        if (*p != ',')
            return false;
        ++p;
        if (!space())
            return false;
    }
    ++p;
    lookForTwins(keys);
    return true;
}

bool Checker::list(int depth)
{
    if (depth > nestingLimit)
        return false;
    ++p;
    if (!space())
        return false;
    if (*p == ']') {
        ++p;
        return true;
    }
    for (;;) {
        if (!space() || !value(depth) || !space())
            return false;
        if (*p == ']') {
            ++p;
            return true;
        }
        if (*p != ',')
            return false;
        ++p;
    }
}

bool Checker::text(Key* key)
{
    const char* start = p;
    bool escaped = false;
    for (++p; p < end && *p != '"';) {
        if (*p == '\\') {
            escaped = true;
            if (!escape())
                return false;
        } else if (!character()) {
            return false;
        }
    }
    // The closing quote, and something after it.
    if (end - p < 2)
        return false;
    ++p;
    if (key) {
        if (escaped)
            tsJsonCursor::decode(start, &key->text);
        else
            key->text = QByteArray::fromRawData(start + 1, p - start - 2);
    }
    return true;
}

bool Checker::escape()
{
    const char* at = p;
    if (end - p < 2)
        return false;
    if (p[1] == '\0')
        result->holdsNul = true;
    if (p[1] != 'u') {
        p += 2;
        return true;
    }
    uint code;
    if (end - p < 6 || !hexCode(p + 2, &code))
        return false;
    p += 6;
    if (code == 0)
        result->holdsNul = true;
    if (!isHighSurrogate(code) && !isLowSurrogate(code))
        return true;
    uint low;
    if (isHighSurrogate(code) && end - p >= 6 && p[0] == '\\' && p[1] == 'u' && hexCode(p + 2, &low) && isLowSurrogate(low)) {
        p += 6;
        return true;
    }
    if (result->loneSurrogate < 0)
        result->loneSurrogate = at - begin;
    return true;
}

// One character of a text, as QJsonDocument reads UTF-8: no overlong forms,
// no surrogates, nothing above U+10FFFF; control characters pass.
bool Checker::character()
{
    const uchar lead = uchar(*p);
    if (lead < 0x80) {
        if (lead == 0)
            result->holdsNul = true;
        ++p;
        return true;
    }
    int following;
    uint code;
    uint least;
    if (lead <= 0xC1)
        return false;
    if (lead < 0xE0) {
        following = 1;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead < 0xF0) {
        following = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead < 0xF5) {
        following = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return false;
    }
    if (end - p <= following)
        return false;
    for (int i = 1; i <= following; ++i) {
        const uchar c = uchar(p[i]);
        if ((c & 0xC0) != 0x80)
            return false;
        code = (code << 6) | (c & 0x3F);
    }
    if (code < least || isHighSurrogate(code) || isLowSurrogate(code) || code > 0x10FFFF)
        return false;
    p += following + 1;
    return true;
}

bool Checker::literal(const char* word)
{
    // The parser wants a character after the word before it looks at it.
    const qsizetype length = qsizetype(std::strlen(word));
    if (end - p <= length || std::memcmp(p, word, size_t(length)) != 0)
        return false;
    p += length;
    return true;
}

bool Checker::number()
{
    const char* start = p;
    bool isInteger = true;
    if (p < end && *p == '-')
        ++p;
    if (p < end && *p == '0') {
        ++p;
    } else {
        while (p < end && isDigit(*p))
            ++p;
    }
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p)
            isInteger = isInteger && *p == '0';
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        isInteger = false;
        ++p;
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        while (p < end && isDigit(*p))
            ++p;
    }
    if (p >= end)
        return false;
    const QByteArray spelt = QByteArray::fromRawData(start, p - start);
    bool ok = false;
    if (isInteger)
        spelt.toLongLong(&ok);
    if (!ok)
        spelt.toDouble(&ok);
    return ok;
}

// The first key of the object that an earlier one of it has; kept if it
// comes before the one found so far.
void Checker::lookForTwins(const std::vector<Key>& keys)
{
    const Key* twin = nullptr;
    if (keys.size() <= 16) {
        for (size_t j = 1; j < keys.size() && !twin; ++j) {
            for (size_t i = 0; i < j && !twin; ++i) {
                if (keys[i].text == keys[j].text)
                    twin = &keys[j];
            }
        }
    } else {
        // Sorted by key, then by place: every key of a run of equal ones but
        // the first is a twin.
        std::vector<const Key*> sorted;
        sorted.reserve(keys.size());
        for (const Key& k : keys)
            sorted.push_back(&k);
        std::sort(sorted.begin(), sorted.end(), [](const Key* a, const Key* b) {
            return a->text != b->text ? a->text < b->text : a->at < b->at;
        });
        for (size_t i = 1; i < sorted.size(); ++i) {
            if (sorted[i]->text == sorted[i - 1]->text && (!twin || sorted[i]->at < twin->at))
                twin = sorted[i];
        }
    }
    if (twin && (result->duplicateKey < 0 || twin->at < result->duplicateKey)) {
        result->duplicateKey = twin->at;
        result->duplicatedKey = QByteArray(twin->text.constData(), twin->text.size());
    }
}

} // namespace

tsJsonCheck tsJsonCheck::of(const QByteArray& json)
{
    tsJsonCheck result;
    result.parses = Checker(json, &result).document();
    return result;
}
