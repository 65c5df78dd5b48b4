// SPDX-License-Identifier: MIT
#include "platform/MappedPages.h"

#include <sys/mman.h>

namespace vk {

namespace {
// Blocks smaller than this gain little from huge pages and would round up much of one.
constexpr size_t HugePagesFrom = size_t(4) << 20;
} // namespace

void* mapPages(size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
#if defined(MADV_HUGEPAGE)
    // Only advice: where huge pages are off or none are free, the pages are ordinary ones.
    if (bytes >= HugePagesFrom)
        ::madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return block;
}

void unmapPages(void* block, size_t bytes)
{
    if (block)
        ::munmap(block, bytes);
}

} // namespace vk
