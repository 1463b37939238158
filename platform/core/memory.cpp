/*
 * Returns free heap memory to the system under glibc; elsewhere does nothing.
 */
#include "platform/system.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
