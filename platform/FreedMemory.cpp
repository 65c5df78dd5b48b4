// SPDX-License-Identifier: MIT
#include "platform/FreedMemory.h"

#include <QByteArray>
#include <QtGlobal>

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vk {

namespace {
constexpr int LargeBlockBytes = 1 << 20;
// Every worker thread would otherwise get a heap of its own (up to eight a core), and the
// small blocks that outlive a decode (thumbnails, file names, images read from the store)
// pin free memory in each of them that trimming cannot return.
constexpr int HeapCount = 4;

bool userSet(const char* variable, const char* tunable)
{
    return qEnvironmentVariableIsSet(variable) || qgetenv("GLIBC_TUNABLES").contains(tunable);
}
} // namespace

void returnLargeBlocksToSystem()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        if (!userSet("MALLOC_MMAP_THRESHOLD_", "glibc.malloc.mmap_threshold"))
            mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
        if (!userSet("MALLOC_ARENA_MAX", "glibc.malloc.arena_max"))
            mallopt(M_ARENA_MAX, HeapCount);
    });
#endif
}

// Set as the library is loaded, before the host starts threads that would each take a heap.
Q_CONSTRUCTOR_FUNCTION(returnLargeBlocksToSystem)

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vk
