// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace vk {

// Blocks of pages mapped straight from the system, for decoders that need tens of megabytes for
// a moment (a progressive JPEG's coefficients). A block given back is kept, up to KeptBytes in
// all, for the next request of the same size, which gets it cleared again instead of faulting in
// fresh pages: a page of photos of one camera reuses a few blocks, and so does the next page when
// it is turned soon after. The decode pool releases what is kept once it has been idle a moment,
// so nothing stays mapped while the user only looks.
class RecycledPages {
public:
    static constexpr size_t KeptBytes = size_t(64) << 20;

    // A block of `bytes`, zeroed when asked; null when the system has no memory for it.
    static void* take(size_t bytes, bool zeroed);
    static void give(void* block, size_t bytes);
    // Unmaps every kept block.
    static void releaseKept();

};

} // namespace vk
