// SPDX-License-Identifier: MIT
#include "platform/RecycledBuffer.h"

#include "platform/RecycledPages.h"

namespace vk {

namespace {
// Holds uncleared recycled pages for the buffer's lifetime, with a request of zero or less leaving
// it null and empty.
constexpr size_t Granule = size_t(1) << 20;
} // namespace

RecycledBuffer::RecycledBuffer(qint64 bytes)
{
    if (bytes <= 0)
        return;
    // One byte takes 1048576, and 1048577 bytes take 2097152.
    m_bytes = (size_t(bytes) + Granule - 1) / Granule * Granule;
    m_data = static_cast<char*>(RecycledPages::take(m_bytes, false));
}

RecycledBuffer::~RecycledBuffer() { RecycledPages::give(m_data, m_bytes); }

} // namespace vk
