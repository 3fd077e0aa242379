#include "platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // Freed blocks stay in the heap, as resident memory, until the allocator reuses them; this returns every whole
    // free page, including those below blocks still in use.
    malloc_trim(0);
#endif
}

} // namespace platform
