// SPDX-License-Identifier: MIT
#include "tsWidgetList.h"

#include "guAllocRaw.h"

#include <cstring>

// Keeps widget pointers in one raw block that doubles when full; the destructor frees the block,
// not the widgets.
tsWidgetList::~tsWidgetList()
{
    guAllocRaw::freeBlock(items, capacity * unsigned(sizeof *items));
}

tsCustomWidget* tsWidgetList::at(int index) const
{
    return index >= 0 && unsigned(index) < size ? items[index] : nullptr;
}

void tsWidgetList::append(tsCustomWidget* widget)
{
    // The 17th append finds 16 of 16 used and copies them to a block of 32.
    if (size == capacity) {
        const unsigned grown = capacity ? capacity * 2 : 16;
        auto* block = static_cast<tsCustomWidget**>(guAllocRaw::mallocBlock(grown * unsigned(sizeof *items)));
        if (size)
            std::memcpy(block, items, size * sizeof *items);
        guAllocRaw::freeBlock(items, capacity * unsigned(sizeof *items));
        items = block;
        capacity = grown;
    }
    items[size++] = widget;
}
