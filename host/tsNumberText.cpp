// SPDX-License-Identifier: MIT
#include "tsNumberText.h"

#include <cfloat>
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

// Blanks trimmed, one leading '+' dropped (from_chars takes only '-', and
// every reading takes the same texts).
QByteArray numberPart(const QByteArray& text)
{
    QByteArray t = text.trimmed();
    if (t.startsWith('+') && t.size() > 1 && t.at(1) != '-' && t.at(1) != '+')
        t.remove(0, 1);
    return t;
}

} // namespace

QByteArray formatInt(int value) { return shortest(value); }
QByteArray formatFloat(float value) { return shortest(value); }
QByteArray formatDouble(double value) { return shortest(value); }

bool parseInt(const QByteArray& text, int* value)
{
    const QByteArray t = numberPart(text);
    if (t.isEmpty())
        return false;
    int parsed = 0;
    const auto result = std::from_chars(t.constData(), t.constData() + t.size(), parsed);
    if (result.ec != std::errc() || result.ptr != t.constData() + t.size())
        return false;
    *value = parsed;
    return true;
}

// Floating point is read by Qt's conversion, which is the C locale's on
// every machine and reads the shortest text back to the same bits; not every
// standard library has floating-point from_chars.
bool parseDouble(const QByteArray& text, double* value)
{
    bool ok = false;
    const double parsed = numberPart(text).toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

namespace {

// The float nearest to the number the text names, given the double nearest
// to it. Rounding twice goes wrong only where the double falls exactly
// halfway between two floats while the text lies to one side: then the text
// is the shortest text of one of the two (as every text written here is),
// and that one it names.
float nearestFloat(double parsed, const QByteArray& text)
{
    const float rounded = float(parsed);
    const double back = rounded;
    if (back == parsed)
        return rounded;
    const float other = std::nextafter(rounded, parsed > back ? HUGE_VALF : -HUGE_VALF);
    if (back + double(other) == 2 * parsed && shortest(other) == text)
        return other;
    return rounded;
}

} // namespace

// Read as a double, then rounded to the nearest float. Qt's own toFloat
// refuses a text above FLT_MAX that still rounds to it, FLT_MAX's own
// shortest text among them ("3.4028235e+38").
bool parseFloat(const QByteArray& text, float* value)
{
    double parsed = 0;
    if (!parseDouble(text, &parsed))
        return false;
    // Half a unit in the last place above FLT_MAX rounds to infinity.
    const double overflow = double(FLT_MAX) + std::ldexp(1.0, 103);
    if (std::fabs(parsed) >= overflow)
        return false;
    const float rounded = std::fabs(parsed) > double(FLT_MAX) ? (parsed < 0 ? -FLT_MAX : FLT_MAX)
                                                              : nearestFloat(parsed, numberPart(text));
    // A number too small for a float is refused, not read as zero.
    if (rounded == 0.0f && parsed != 0.0)
        return false;
    *value = rounded;
    return true;
}

} // namespace tsNumberText
