// SPDX-License-Identifier: MIT
#include "tsNumberText.h"

#include <charconv>
#include <cmath>

namespace tsNumberText {
namespace {

template <typename T>
QByteArray shortest(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(result.ptr - buffer));
}

// Blanks trimmed, one leading '+' dropped (from_chars takes only '-').
QByteArray numberPart(const QByteArray& text)
{
    QByteArray t = text.trimmed();
    if (t.startsWith('+') && t.size() > 1 && t.at(1) != '-' && t.at(1) != '+')
        t.remove(0, 1);
    return t;
}

template <typename T>
bool parseWhole(const QByteArray& text, T* value)
{
    const QByteArray t = numberPart(text);
    if (t.isEmpty())
        return false;
    T parsed{};
    const auto result = std::from_chars(t.constData(), t.constData() + t.size(), parsed);
    if (result.ec != std::errc() || result.ptr != t.constData() + t.size())
        return false;
    *value = parsed;
    return true;
}

} // namespace

QByteArray formatInt(int value) { return shortest(value); }
QByteArray formatFloat(float value) { return shortest(value); }
QByteArray formatDouble(double value) { return shortest(value); }

bool parseInt(const QByteArray& text, int* value)
{
    return parseWhole(text, value);
}

bool parseDouble(const QByteArray& text, double* value)
{
    double parsed = 0;
    if (!parseWhole(text, &parsed) || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

bool parseFloat(const QByteArray& text, float* value)
{
    float parsed = 0;
    if (!parseWhole(text, &parsed) || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

} // namespace tsNumberText
