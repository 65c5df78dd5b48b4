// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"
#include "platform/PictureFit.h"
#include "platform/Services.h"
#include "platform/ThumbnailCache.h"

#include <QAtomicInt>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <optional>

namespace vk {

class Picture;
class SharedThumbnailStore;

// Makes the thumbnails of a page on worker threads, with bounded memory: each decode reserves
// what it may take from a budget before it starts, so a page of huge pictures decodes a few at
// a time instead of all at once. What it made is kept in a memory cache and, when given one, in
// the desktop's shared thumbnail store, and found there again before anything is decoded.
//
// Pages the user asked for run in the foreground on the given threads. Pages made ahead of
// need run in the background on threads of the pool's own at the system's idle priority, so
// they only take time nobody else wants; a foreground request for a picture the background
// has not begun takes it over, one it is decoding waits for it, and a batch the user no longer
// needs, made ahead or for a page since superseded, is dropped from the queue; the decodes a
// superseded page has running stop at their next read of the file.
class PictureDecodePool {
public:
    static constexpr qint64 DefaultBudgetBytes = DefaultDecodeBudgetBytes;

    // The budget is `budgetBytes`, or less where the process has less room (memoryRoomBytes(),
    // read as the pool starts): see fittedBudget. 0 or less decodes one picture at a time.
    explicit PictureDecodePool(QThreadPool& threads, qint64 budgetBytes = DefaultBudgetBytes);
    // Drops the background work not yet begun and waits for the decodes and writes still running.
    ~PictureDecodePool();
    PictureDecodePool(const PictureDecodePool&) = delete;
    PictureDecodePool& operator=(const PictureDecodePool&) = delete;

    // The thread count worker pools are given: every core, and at least two.
    static int defaultThreadCount();

    int threadCount() const;

    // The budget decodes share: `wanted`, but at most half the `room` the process has left (-1:
    // unknown), since thumbnails, the host and the decodes' own passing needs share that room;
    // never less than one byte, which makes every decode larger than the budget and so each
    // runs alone.
    static qint64 fittedBudget(qint64 wanted, qint64 room);
    qint64 budgetBytes() const { return m_budget; }

    // The thumbnails kept in memory; none unless given a capacity.
    ThumbnailCache& memoryCache() { return m_cache; }
    // Reads and writes the desktop's store besides; set before the first request, or never.
    void setSharedStore(std::unique_ptr<SharedThumbnailStore> store);

    // A picture to decode at `pixels`: the catalogue's file when there is one (opened inside its
    // folder, so however long its full path is), otherwise the file at `path`. With its shape
    // kept, it is decoded at the part of `pixels` it fills, learnt from its header, and kept and
    // stored at that size.
    struct Request {
        QString path;
        QSize pixels;
        FilePtr file = {};
        PictureFit fit = PictureFit::Stretch;
    };
    enum class Priority { Foreground, Background };

    // The answers to one start, in request order. A request that fails (missing, refused,
    // truncated or corrupt file) yields a null image, and so does a dropped one.
    class Batch {
    public:
        QList<QFuture<QImage>> futures;
        // Takes the decodes not yet begun off the queue: they end at once with a null image.
        void drop();

    private:
        friend class PictureDecodePool;
        struct Pending;
        QList<std::shared_ptr<Pending>> m_pending;
    };
    Batch start(const QList<Request>& requests, Priority priority = Priority::Foreground);

    // Whether pictures are drawn from the thumbnails cameras store in them when those cover the
    // request (by default); set before the first request, or never.
    void setEmbeddedThumbnailsAllowed(bool allowed) { m_embeddedThumbnails = allowed; }
    // The kinds of picture it decodes (by default JPEG, BMP and GIF); set before the first
    // request, or never.
    void setPictureKinds(PictureKinds kinds) { m_kinds = kinds; }

    // The most that decodes running together have reserved so far.
    qint64 peakReservedBytes() const;
    // How many pictures were decoded from their files so far (found neither in memory nor in
    // the store).
    quint64 decodedCount() const { return m_decoded.load(); }
    // How many were drawn from the thumbnail stored in their file so far.
    quint64 embeddedThumbnailCount() const { return m_fromEmbedded.load(); }
    // Waits until no background decode or store write is queued or running.
    void waitForBackground();
    // Called on the decoding thread just before a picture is decoded from its file (found
    // neither in memory nor in the store), with its request and priority: lets a test or a
    // measurement see which pictures are decoded, or hold decodes back. Set while no decode
    // runs.
    using DecodeObserver = std::function<void(const Request&, Priority)>;
    void setBeforeDecode(DecodeObserver observer) { m_beforeDecode = std::move(observer); }

private:
    QFuture<QImage> run(QThreadPool& threads, const Request& request, Priority priority,
                        std::shared_ptr<Batch::Pending> pending, std::optional<QFuture<QImage>> joined = {});
    // `pending`, when given, tells whether the batch was dropped meanwhile.
    QImage make(const Request& request, Priority priority, const Batch::Pending* pending);
    QImage decode(const Picture& picture, QSize target, Priority priority, const Batch::Pending* pending);
    void reserve(qint64 bytes, Priority priority);
    void release(qint64 bytes);
    // A decode or store write begins, and one ends.
    void began();
    void finished();
    // Waits for the pool to stay idle a moment, then gives back what its decodes freed.
    void trimWhenIdle();
    // Takes a background decode that has ended off the list of those a page may join.
    void forgetInFlight(const std::shared_ptr<Batch::Pending>& pending);

    const qint64 m_budget;
    mutable QMutex m_mutex;
    // Waits on m_mutex through its own inline lock and unlock, where the thread checker sees them.
    std::condition_variable_any m_budgetChanged;
    qint64 m_reserved = 0;
    qint64 m_peakReserved = 0;
    // Foreground reservations are granted as soon as they fit, so that none waits for budget
    // it could have beside the decodes running; the oldest waiting one is passed by later ones
    // MostPasses times at most, so a large one is not starved. Background ones wait while any
    // foreground one waits, and take half the budget at most.
    static constexpr int MostPasses = 50; // two pages' worth of requests
    quint64 m_nextTicket = 0;
    QList<quint64> m_waiting; // foreground tickets waiting, oldest first
    int m_oldestPassed = 0;
    int m_running = 0;
    bool m_decodedSinceTrim = false;
    // How long the pool stays idle before what its decodes freed goes back to the system.
    static constexpr int TrimAfterIdleMs = 250;
    bool m_trimWaiting = false; // a trim is waiting for the pool to stay idle
    bool m_stopping = false;    // the destructor runs: a waiting trim does its work at once
    // Background decodes by picture and size, for a foreground request to take over or join.
    QHash<QString, std::shared_ptr<Batch::Pending>> m_inFlight;

    QThreadPool& m_threads;
    QThreadPool m_background;
    ThumbnailCache m_cache;
    std::unique_ptr<SharedThumbnailStore> m_store;
    bool m_embeddedThumbnails = true;
    PictureKinds m_kinds = DefaultPictureKinds;
    std::atomic<quint64> m_decoded = 0;
    std::atomic<quint64> m_fromEmbedded = 0;
    DecodeObserver m_beforeDecode;
};

} // namespace vk
