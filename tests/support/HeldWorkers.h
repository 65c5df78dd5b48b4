// SPDX-License-Identifier: MIT
#pragma once

#include <QSemaphore>

class QThreadPool;

namespace vk::test {

// Holds every worker thread of a pool until released, so that decodes queued meanwhile wait.
// Lets them go on its own after a while, so that code that never releases them (a painter that
// never serves the event loop, say) still ends, and its test fails instead of hanging.
class HeldWorkers {
public:
    explicit HeldWorkers(QThreadPool& workers);
    ~HeldWorkers();
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void release();

private:
    static constexpr int SafetyMs = 5000;
    const int m_count;
    int m_released = 0;
    QSemaphore m_started;
    QSemaphore m_release;
};

} // namespace vk::test
