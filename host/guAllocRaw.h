// SPDX-License-Identifier: MIT
#pragma once

#include "tshost_global.h"

// The host's raw block allocator. A block is returned with the size it was
// asked for, so that pooled implementations need no header.
class TSHOST_EXPORT guAllocRaw
{
public:
    static void* mallocBlock(unsigned bytes);
    static void freeBlock(void* block, unsigned bytes);
};
