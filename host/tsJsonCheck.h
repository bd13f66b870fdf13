// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <vector>

// One pass over a whole JSON text before any of it is read: whether
// QJsonDocument would take it, by the same grammar (so that a file is taken
// or refused as it always was, while tsJsonCursor reads it without a tree of
// all of it), and what the scene format refuses that the grammar lets
// through. Offsets are bytes into the text.
struct tsJsonCheck
{
    static tsJsonCheck of(const QByteArray& json);

    bool parses = false;
    // Where the top-level value begins: after a byte order mark, if any.
    qsizetype start = 0;
    // A \u escape of half a surrogate pair without its other half, which no
    // text can hold: the first one, or -1.
    qsizetype loneSurrogate = -1;
    // The first key given twice in one object (where it is given again), or -1.
    qsizetype duplicateKey = -1;
    QByteArray duplicatedKey;
    // A text holds a NUL character, raw or escaped.
    bool holdsNul = false;
    bool rootIsObject = false;
    // The members of the top-level object, in file order: each key decoded,
    // where its value begins, and the first character of that value.
    struct Member
    {
        QByteArray key;
        qsizetype value;
        char kind;
    };
    std::vector<Member> rootMembers;
};
