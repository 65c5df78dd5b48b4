// SPDX-License-Identifier: MIT
#pragma once

#include "platform/RecycledPages.h"

#include <cstddef>

namespace vk {

// A block of recycled pages (RecycledPages) held for a scope and given back at its end. Sizes
// are rounded up to whole multiples of `granule`, so that blocks asked for data of about the
// same length (the files of one camera) are the same blocks again.
class RecycledBlock {
public:
    RecycledBlock(size_t bytes, size_t granule);
    ~RecycledBlock();
    RecycledBlock(const RecycledBlock&) = delete;
    RecycledBlock& operator=(const RecycledBlock&) = delete;

    // Null when the system had no memory for it.
    char* data() const { return m_data; }
    size_t size() const { return m_data ? m_bytes : 0; }

private:
    size_t m_bytes;
    char* m_data;
};

} // namespace vk
