// SPDX-License-Identifier: MIT
#include "platform/PictureDecodePool.h"

#include "platform/Picture.h"

#include <QMutexLocker>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace vk {

PictureDecodePool::PictureDecodePool(QThreadPool& threads, qint64 budgetBytes)
    : m_budget(qMax<qint64>(budgetBytes, 1)), m_threads(threads)
{
}

PictureDecodePool::~PictureDecodePool()
{
    // The threads belong to someone else: wait for this pool's own decodes only.
    QMutexLocker lock(&m_mutex);
    while (m_running.loadAcquire() > 0)
        m_budgetChanged.wait(&m_mutex);
}

int PictureDecodePool::defaultThreadCount()
{
    return qMax(2, QThread::idealThreadCount());
}

int PictureDecodePool::threadCount() const
{
    return m_threads.maxThreadCount();
}

QList<QFuture<QImage>> PictureDecodePool::start(const QList<Request>& requests)
{
    QList<QFuture<QImage>> futures;
    futures.reserve(requests.size());
    for (const Request& request : requests) {
        m_running.ref();
        futures.append(QtConcurrent::run(&m_threads, [this, request] {
            QImage image = decode(request);
            QMutexLocker lock(&m_mutex);
            m_running.deref();
            m_budgetChanged.wakeAll();
            return image;
        }));
    }
    return futures;
}

qint64 PictureDecodePool::peakReservedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_peakReserved;
}

QImage PictureDecodePool::decode(const Request& request)
{
    try {
        const Picture picture = request.file ? Picture::tryLoad(*request.file) : Picture::tryLoad(request.path);
        if (picture.isNull() || request.pixels.isEmpty())
            return {};
        const qint64 estimate = picture.estimatedDecodeBytes(request.pixels);
        if (estimate > PictureDecodeLimitBytes)
            return {}; // render refuses it without decoding; nothing to reserve
        // One picture larger than a small budget still decodes, alone.
        const qint64 bytes = qMin(estimate, m_budget);
        reserve(bytes);
        struct Release {
            PictureDecodePool* pool;
            qint64 bytes;
            ~Release() { pool->release(bytes); }
        } releaseOnExit{this, bytes};
        return picture.render(request.pixels);
    } catch (...) {
        // Out of memory in a decoder leaves the cell empty like any other failure.
        return {};
    }
}

void PictureDecodePool::reserve(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    const quint64 ticket = m_nextTicket++;
    while (ticket != m_servedTicket || m_reserved + bytes > m_budget)
        m_budgetChanged.wait(&m_mutex);
    ++m_servedTicket;
    m_reserved += bytes;
    m_peakReserved = qMax(m_peakReserved, m_reserved);
    // The next ticket may fit in what is left.
    m_budgetChanged.wakeAll();
}

void PictureDecodePool::release(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_reserved -= bytes;
    m_budgetChanged.wakeAll();
}

} // namespace vk
