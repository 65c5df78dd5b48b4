// SPDX-License-Identifier: MIT
#include "platform/RecycledBlock.h"

namespace vk {

// Rounds the request up to whole granules and holds uncleared pages of that size until
// destruction; m_bytes must be initialised before m_data, which reads it.
RecycledBlock::RecycledBlock(size_t bytes, size_t granule)
    : m_bytes(granule > 0 ? (bytes + granule - 1) / granule * granule : bytes),
      m_data(static_cast<char*>(RecycledPages::take(m_bytes, false)))
{
}

RecycledBlock::~RecycledBlock() { RecycledPages::give(m_data, m_bytes); }

} // namespace vk
