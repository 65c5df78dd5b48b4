// SPDX-License-Identifier: MIT
#include "platform/RecycledPages.h"

#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace vk {

namespace {

// Keeps returned page blocks in one process-wide list, guarded by a mutex, and hands them out
// again before mapping new ones. A request first searches the list and falls back to mmap; a
// returned block joins the list or is unmapped. The byte total must change together with the list,
// under the same lock.
struct Kept {
    std::mutex mutex;
    std::vector<std::pair<void*, size_t>> blocks;
    size_t bytes = 0;
};

// Never destroyed: a decode pool's thread may still give back or release blocks while the
// process exits, and what is kept then goes with the process.
Kept& kept()
{
    static Kept* const instance = new Kept;
    return *instance;
}

} // namespace

void* RecycledPages::take(size_t bytes, bool zeroed)
{
    if (bytes == 0)
        return nullptr;
    {
        Kept& k = kept();
        const std::lock_guard lock(k.mutex);
        for (auto it = k.blocks.begin(); it != k.blocks.end(); ++it) {
            // Only an exact size matches, since the caller later gives the block back with the
            // size it asked for.
            if (it->second != bytes)
                continue;
            void* block = it->first;
            k.blocks.erase(it);
            k.bytes -= bytes;
            if (zeroed)
                std::memset(block, 0, bytes);
            return block;
        }
    }
    // Fresh anonymous pages arrive zeroed, so `zeroed` needs no work here.
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

void RecycledPages::give(void* block, size_t bytes)
{
    if (!block)
        return;
    {
        Kept& k = kept();
        const std::lock_guard lock(k.mutex);
        // A block that brings the total to exactly KeptBytes is still kept.
        if (k.bytes + bytes <= KeptBytes) {
            k.blocks.emplace_back(block, bytes);
            k.bytes += bytes;
            return;
        }
    }
    ::munmap(block, bytes);
}

void RecycledPages::releaseKept()
{
    // Swapped out under the lock, so that the slower unmapping does not hold up other threads.
    std::vector<std::pair<void*, size_t>> blocks;
    {
        Kept& k = kept();
        const std::lock_guard lock(k.mutex);
        blocks.swap(k.blocks);
        k.bytes = 0;
    }
    for (const auto& [block, bytes] : blocks)
        ::munmap(block, bytes);
}

size_t RecycledPages::keptBytes()
{
    Kept& k = kept();
    const std::lock_guard lock(k.mutex);
    return k.bytes;
}

} // namespace vk
