#include "platform/process/FreedHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedHeap::keepPictureSizedBlocks()
{
#if defined(__GLIBC__)
    // The highest the library's own adaptive threshold goes on 64-bit systems: 32 MiB, a 4K
    // screen of 32-bit pixels. Free memory at the heap's top goes back once past 16 MiB, a
    // quarter of what the adaptive rule would keep; the rest when a burst ends (returnToSystem).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

void FreedHeap::shareOneHeapAmongThreads()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void FreedHeap::returnToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
