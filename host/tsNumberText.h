// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Numbers as text in the C locale, whatever locale the process runs under:
// scene files and value texts must read the same on every machine. Formatting
// gives the shortest text that reads back to the same number.
namespace tsNumberText {

QByteArray formatInt(int value);
QByteArray formatFloat(float value);
QByteArray formatDouble(double value);

// The whole text (blanks around it allowed) must be one finite number of the type.
bool parseInt(const QByteArray& text, int* value);
bool parseFloat(const QByteArray& text, float* value);
bool parseDouble(const QByteArray& text, double* value);

} // namespace tsNumberText
