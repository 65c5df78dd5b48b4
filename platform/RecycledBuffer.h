// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace vk {

// A buffer of at least `bytes` for a decode's passing needs (a file read whole, a stream made of
// it), from RecycledPages rather than the C library's heap, where a block freed by a decoding
// thread would stay resident with that thread. Its size is rounded up to whole megabytes, so that
// files of about the same size reuse each other's blocks. Not cleared: what it held before is
// there until written. Given back when it goes.
class RecycledBuffer {
public:
    explicit RecycledBuffer(qint64 bytes);
    ~RecycledBuffer();
    RecycledBuffer(const RecycledBuffer&) = delete;
    RecycledBuffer& operator=(const RecycledBuffer&) = delete;

    // Null when the system had no memory for it.
    char* data() const { return m_data; }

private:
    char* m_data = nullptr;
    size_t m_bytes = 0;
};

} // namespace vk
