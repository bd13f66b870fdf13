// SPDX-License-Identifier: MIT
#pragma once

#include "guBase.h"
#include "tsPropValSchema.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <vector>

// A runtime class: its name ("Overlay2DText") and the API calls that set an
// object's state, each with the schemas of its values. A repeated call
// ("addChannel") occurs once per entry on an object; the others exactly once.
class TSHOST_EXPORT tsClassInfo : public guBase
{
public:
    struct Call
    {
        QByteArray name;
        bool repeat = false;
        std::vector<tsPropValSchema> args;
        // Set by addCall for a non-repeated call whose initial values a walk
        // over a whole scene must find on every object: a reference or file
        // name that is not empty (a rename, a removal or a save elsewhere
        // changes it), or a value outside its range (listed when a file is
        // opened). Objects store such a call from the start.
        bool alwaysStored = false;
    };

    explicit tsClassInfo(const char* name) : guBase(name) {}

    const std::vector<Call>& getCalls() const { return calls; }
    const Call* findCall(const char* name) const;
    // The call's place in getCalls(), or -1; looked up by hash, since every
    // property of every object asks it.
    int callIndex(const char* name) const;
    void addCall(Call call);

    // The calls that every one of the classes has alike (same name, the
    // same values of the same types, repeated or not), in the first's
    // order: what a view of objects of different classes edits. Named after
    // the classes.
    static std::unique_ptr<tsClassInfo> sharedBy(const std::vector<const tsClassInfo*>& classes);

private:
    std::vector<Call> calls;
    QHash<QByteArray, int> indexByName;
};
