// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"

#include <QAtomicInt>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>

namespace vk {

// Decodes a page's pictures on the given worker threads with bounded memory: each decode
// reserves what it may take from a budget before it starts, so a page of huge pictures decodes
// a few at a time instead of all at once.
class PictureDecodePool {
public:
    static constexpr qint64 DefaultBudgetBytes = qint64(1) << 30;

    explicit PictureDecodePool(QThreadPool& threads, qint64 budgetBytes = DefaultBudgetBytes);
    // Waits for the decodes still running.
    ~PictureDecodePool();
    PictureDecodePool(const PictureDecodePool&) = delete;
    PictureDecodePool& operator=(const PictureDecodePool&) = delete;

    // The thread count worker pools are given: every core, and at least two.
    static int defaultThreadCount();

    int threadCount() const;

    // A picture to decode at `pixels`: the catalogue's file when there is one (opened inside its
    // folder, so however long its full path is), otherwise the file at `path`.
    struct Request {
        QString path;
        QSize pixels;
        FilePtr file = {};
    };
    // Starts every request at once; futures come back in request order. A request that fails
    // (missing, refused, truncated or corrupt file) yields a null image.
    QList<QFuture<QImage>> start(const QList<Request>& requests);

    // The most that decodes running together have reserved so far.
    qint64 peakReservedBytes() const;

private:
    QImage decode(const Request& request);
    void reserve(qint64 bytes);
    void release(qint64 bytes);

    const qint64 m_budget;
    mutable QMutex m_mutex;
    QWaitCondition m_budgetChanged;
    qint64 m_reserved = 0;
    qint64 m_peakReserved = 0;
    // Reservations are granted first come, first served, so a large one is not starved.
    quint64 m_nextTicket = 0;
    quint64 m_servedTicket = 0;
    QThreadPool& m_threads;
    QAtomicInt m_running = 0;
};

} // namespace vk
