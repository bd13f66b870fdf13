// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

class tsCustomWidget;

// The ordered, non-owning list of a view's bound widgets, in binding order.
// Its storage comes from guAllocRaw, as the host's lists do.
class TSHOST_EXPORT tsWidgetList
{
public:
    tsWidgetList() = default;
    ~tsWidgetList();
    tsWidgetList(const tsWidgetList&) = delete;
    tsWidgetList& operator=(const tsWidgetList&) = delete;

    int count() const { return int(size); }
    tsCustomWidget* at(int index) const;
    void append(tsCustomWidget* widget);

private:
    tsCustomWidget** items = nullptr;
    unsigned size = 0;
    unsigned capacity = 0;
};
