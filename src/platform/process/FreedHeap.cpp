#include "platform/process/FreedHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedHeap::returnToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
