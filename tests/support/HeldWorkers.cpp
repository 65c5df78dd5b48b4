// SPDX-License-Identifier: MIT
#include "tests/support/HeldWorkers.h"

#include <QThreadPool>

#include <utility>

namespace vk::test {

// Occupies the pool's threads with tasks that wait on a semaphore until released.
HeldWorkers::HeldWorkers(QThreadPool& workers) : m_count(workers.maxThreadCount())
{
    for (int i = 0; i < m_count; ++i)
        workers.start([this] {
            m_started.release();
            m_release.tryAcquire(1, SafetyMs);
        });
    m_started.acquire(m_count);
}

HeldWorkers::~HeldWorkers() { release(); }

// With 4 workers the first call releases 4, later ones 4 - 4 = 0.
void HeldWorkers::release() { m_release.release(m_count - std::exchange(m_released, m_count)); }

} // namespace vk::test
