// SPDX-License-Identifier: MIT
#include "tsClassInfo.h"

#include "tsValueRange.h"

#include <algorithm>

// Holds a class's calls as a list with an index from name to position, and derives from several
// classes the one description they have in common. Adding a call fills both, so a lookup by name
// yields a place in the list; the shared description is built through the same two steps.
const tsClassInfo::Call* tsClassInfo::findCall(const char* name) const
{
    const int i = callIndex(name);
    return i < 0 ? nullptr : &calls[size_t(i)];
}

int tsClassInfo::callIndex(const char* name) const
{
    if (!name)
        return -1;
    // The key wraps the caller's characters without copying them, which suffices for a lookup that
    // ends here.
    return indexByName.value(QByteArray::fromRawData(name, int(qstrlen(name))), -1);
}

void tsClassInfo::addCall(Call call)
{
    // A repeated call is never marked, nor is one without arguments. With bounds 1 to 10, an
    // initial value of 0 marks the call.
    call.alwaysStored = !call.repeat && std::any_of(call.args.begin(), call.args.end(), [](const tsPropValSchema& s) {
        const gcVariant initial = s.initialValue();
        const bool names = s.getValueType() == tsPropValSchema::RefType || s.getValueType() == tsPropValSchema::FileType;
        const tsValueRange range(&s);
        return (names && !initial.getText().isEmpty()) || (range.hasBounds() && range.check(initial) != tsValueRange::Fits);
    });
    // The first call of a name is the one found, as a walk would find it.
    if (!indexByName.contains(call.name))
        indexByName.insert(call.name, int(calls.size()));
    // Moved last, since the index entry needs the name and the size before the push.
    calls.push_back(std::move(call));
}

std::unique_ptr<tsClassInfo> tsClassInfo::sharedBy(const std::vector<const tsClassInfo*>& classes)
{
    QByteArrayList names;
    for (const tsClassInfo* c : classes)
        names.append(c->getName());
    auto shared = std::make_unique<tsClassInfo>(names.join(", ").constData());
    if (classes.empty())
        return shared;
    const auto alike = [](const Call& a, const Call* b) {
        // Equal argument counts keep b->args[i] within range below.
        if (!b || a.repeat != b->repeat || a.args.size() != b->args.size())
            return false;
        for (size_t i = 0; i < a.args.size(); ++i) {
            const tsPropValSchema& x = a.args[i];
            const tsPropValSchema& y = b->args[i];
            // Each object must take what one edit writes into all of them.
            if (x.getValueType() != y.getValueType() || qstrcmp(x.getArgName(), y.getArgName()) != 0
                || x.getRefClass() != y.getRefClass() || x.getEnumValues() != y.getEnumValues()
                || !(x.getMinValue() == y.getMinValue()) || !(x.getMaxValue() == y.getMaxValue())
                || x.isReadOnly() != y.isReadOnly())
                return false;
        }
        return true;
    };
    for (const Call& call : classes.front()->getCalls()) {
        // With a single class there is nothing to compare, so all its calls are kept. Defaults are
        // not compared: the first class's are taken.
        const bool everywhere = std::all_of(classes.begin() + 1, classes.end(),
                                            [&](const tsClassInfo* c) { return alike(call, c->findCall(call.name)); });
        if (everywhere)
            shared->addCall(call);
    }
    return shared;
}
