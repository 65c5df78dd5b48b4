// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// Decoding a photo takes buffers for a moment, and the C library keeps what is freed in its pools
// for reuse. Gives the free memory of every pool back to the system; changes no setting of the
// C library, which belongs to the host.
void releaseFreedMemory();

} // namespace vk
