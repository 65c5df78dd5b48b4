// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace vk {

// Zeroed pages mapped straight from the system for a decoder's large buffers, outside the C
// library's heap. A block of a few huge pages or more is advised to the kernel as one for huge
// pages (where the system leaves that to each mapping), so that the first touch of each 2 MB
// costs one page fault instead of 512. Null when the system has no memory for it.
void* mapPages(size_t bytes);
void unmapPages(void* block, size_t bytes);

} // namespace vk
