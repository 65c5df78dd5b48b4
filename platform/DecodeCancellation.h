// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

namespace vk {

// Lets a decode on a worker thread end early once nobody wants its picture: while one of these
// lives, the readers of picture files on its thread read nothing more once `flag` is set, so the
// decoder stops at its next read and the picture comes out null.
class DecodeCancellation {
public:
    explicit DecodeCancellation(const std::atomic<bool>* flag);
    ~DecodeCancellation();
    DecodeCancellation(const DecodeCancellation&) = delete;
    DecodeCancellation& operator=(const DecodeCancellation&) = delete;

    // Whether the decode running on this thread is no longer wanted.
    static bool requested();

private:
    const std::atomic<bool>* m_previous;
};

} // namespace vk
