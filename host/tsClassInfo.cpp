// SPDX-License-Identifier: MIT
#include "tsClassInfo.h"

const tsClassInfo::Call* tsClassInfo::findCall(const char* name) const
{
    const int i = callIndex(name);
    return i < 0 ? nullptr : &calls[size_t(i)];
}

int tsClassInfo::callIndex(const char* name) const
{
    if (!name)
        return -1;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == name)
            return int(i);
    }
    return -1;
}
