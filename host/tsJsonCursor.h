// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// A walk through a JSON text that tsJsonCheck found good, one token at a
// time: a scene of a million objects is read without a tree of all of it.
// It never checks the text again, so it must never be given another one.
class tsJsonCursor
{
public:
    tsJsonCursor(const QByteArray& json, qsizetype at) : text(json.constData()), at(text + at), end(text + json.size()) {}

    qsizetype offset() const { return at - text; }
    void seek(qsizetype offset) { at = text + offset; }

    // The first character of the next token, which the cursor is moved onto:
    // a bracket, a comma, a colon, a quote, or the first character of a
    // number or of true, false or null.
    char peek();
    // Into a list or an object, which the cursor is at.
    void enter() { ++at; }
    // Whether another element of the list or object the cursor is in
    // follows; past its closing bracket when none does.
    bool more();
    // The text the cursor is at, decoded into out (UTF-8), which keeps its
    // capacity for the next one; past its closing quote.
    void readText(QByteArray* out);
    // The key the cursor is at into out, then past the colon after it.
    void readKey(QByteArray* out);
    // Past the value the cursor is at, whatever it holds.
    void skipValue();

    // The text whose opening quote is at from, decoded and appended to out;
    // returns the character after its closing quote.
    static const char* decode(const char* from, QByteArray* out);

private:
    const char* text;
    const char* at;
    const char* end;
};
