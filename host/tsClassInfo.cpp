// SPDX-License-Identifier: MIT
#include "tsClassInfo.h"

#include "tsValueRange.h"

#include <algorithm>

const tsClassInfo::Call* tsClassInfo::findCall(const char* name) const
{
    const int i = callIndex(name);
    return i < 0 ? nullptr : &calls[size_t(i)];
}

int tsClassInfo::callIndex(const char* name) const
{
    if (!name)
        return -1;
    return indexByName.value(QByteArray::fromRawData(name, int(qstrlen(name))), -1);
}

void tsClassInfo::addCall(Call call)
{
    call.alwaysStored = !call.repeat && std::any_of(call.args.begin(), call.args.end(), [](const tsPropValSchema& s) {
        const gcVariant initial = s.initialValue();
        const bool names = s.getValueType() == tsPropValSchema::RefType || s.getValueType() == tsPropValSchema::FileType;
        const tsValueRange range(&s);
        return (names && !initial.getText().isEmpty()) || (range.hasBounds() && range.check(initial) != tsValueRange::Fits);
    });
    // The first call of a name is the one found, as a walk would find it.
    if (!indexByName.contains(call.name))
        indexByName.insert(call.name, int(calls.size()));
    calls.push_back(std::move(call));
}
