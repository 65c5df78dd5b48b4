// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace vk {

// Blocks of pages mapped straight from the system, for what a decode needs for a moment and
// drops (a progressive JPEG's coefficients, the file it reads whole, the picture it makes before
// stretching it to its cell). Off the C library's heap, they leave no free space at the top of a
// worker thread's heap, which the C library keeps resident. A block given back is kept, up to
// KeptBytes in all, for the next request of the same size, which gets it cleared again instead
// of faulting in fresh pages: a page of photos of one camera reuses a few blocks, and so does the
// next page when it is turned soon after. The decode pool releases what is kept once it has been
// idle a moment, so nothing stays mapped while the user only looks.
class RecycledPages {
public:
    static constexpr size_t KeptBytes = size_t(128) << 20;

    // A block of `bytes`, zeroed when asked; null when the system has no memory for it.
    static void* take(size_t bytes, bool zeroed);
    static void give(void* block, size_t bytes);
    // Unmaps every kept block.
    static void releaseKept();
    // How much is kept now, given back and not yet taken again or released.
    static size_t keptBytes();
};

} // namespace vk
