// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

class tsObject;
class tsScene;

// The values of a scene that lie outside their schema's range, as a file
// may hold them. Loading keeps such values as they are; an editor lists them
// once, so the user knows before editing.
class TSHOST_EXPORT tsOutOfRange
{
    Q_DECLARE_TR_FUNCTIONS(tsOutOfRange)
public:
    struct Entry
    {
        const tsObject* object;
        QByteArray call;
        QByteArray argName; // empty for a call's only value
        QByteArray value;
        QString range;
    };

    static std::vector<Entry> list(const tsScene& scene);
    // Those of one object, added to entries.
    static void list(const tsObject* object, std::vector<Entry>* entries);
    // One line per entry: "Sponsor  setScale x = 4 (valid range 0 to 1)".
    static QString describe(const std::vector<Entry>& entries);
};
