// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// Decoding a photo takes buffers of tens of megabytes for a moment. The C library keeps freed
// memory in per-thread pools for reuse, so without these a process that decoded on many
// threads would stay at the sum of every thread's largest decode.

// Has blocks of a megabyte and more mapped for each allocation and unmapped when freed, and
// threads share a few heaps instead of one each, unless the user set these through the
// environment. Once per process, as the library is loaded.
void returnLargeBlocksToSystem();

// Gives the free memory of every pool back to the system.
void releaseFreedMemory();

} // namespace vk
