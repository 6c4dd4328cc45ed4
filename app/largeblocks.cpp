// SPDX-License-Identifier: GPL-3.0-or-later
#include "largeblocks.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void returnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    // The C library's own starting threshold, fixed: a fixed value also
    // stops it from moving.
    constexpr int mappedFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
#endif
}
