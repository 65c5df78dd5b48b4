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
}

void returnLargeBlocksToSystem()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")
            || qgetenv("GLIBC_TUNABLES").contains("glibc.malloc.mmap_threshold"))
            return;
        mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    });
#endif
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vk
