// SPDX-License-Identifier: MIT
#include "guAllocRaw.h"

#include <cstdlib>
#include <new>

// Hands out malloc blocks, at least one byte long, and throws std::bad_alloc on failure.
void* guAllocRaw::mallocBlock(unsigned bytes)
{
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void guAllocRaw::freeBlock(void* block, unsigned)
{
    std::free(block);
}
