// SPDX-License-Identifier: MIT
#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vk {

// Trims glibc's heap with no slack kept on top; elsewhere does nothing.
void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vk
