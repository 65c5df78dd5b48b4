// SPDX-License-Identifier: MIT
#include "platform/PictureDecodePool.h"

#include "platform/DecodeCancellation.h"
#include "platform/FreedMemory.h"
#include "platform/MemoryRoom.h"
#include "platform/ThreadHandOver.h"
#include "platform/NativePath.h"
#include "platform/Picture.h"
#include "platform/PictureCodecs.h"
#include "platform/RecycledPages.h"
#include "platform/SharedThumbnailStore.h"
#include "platform/ThreadScaling.h"

#include <QMutexLocker>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace vk {

// A background decode, which a foreground request may take over while it is still queued.
struct PictureDecodePool::Batch::Pending {
    enum State { Queued, Running, Finished, Dropped };
    std::atomic<int> state = Queued;
    // Set by drop() whatever the state: a decode that has begun but still waits for its share
    // of the budget gives up instead of decoding, and a page's decode stops at its next read.
    std::atomic<bool> dropped = false;
    QString key;
    QFuture<QImage> future;

    // True when this call moved it from the queue to `to`.
    bool leaveQueue(State to)
    {
        int expected = Queued;
        return state.compare_exchange_strong(expected, to);
    }
};

void PictureDecodePool::Batch::drop()
{
    for (const std::shared_ptr<Pending>& pending : m_pending) {
        pending->dropped.store(true);
        pending->leaveQueue(Pending::Dropped);
    }
}

namespace {

QString inFlightKey(const PictureDecodePool::Request& request)
{
    return (request.file ? request.file->Path() : request.path) + QLatin1Char('\n')
        + QString::number(request.pixels.width()) + QLatin1Char('x') + QString::number(request.pixels.height())
        + (request.fit == PictureFit::KeepAspectRatio ? QLatin1String(" kept") : QLatin1String());
}

QByteArray mimeTypeOf(PictureFormat format)
{
    const PictureCodec* codec = pictureCodec(format);
    return codec ? QByteArray(codec->mimeType) : QByteArray();
}

QImage fitted(const QImage& image, QSize pixels)
{
    return scaledInThisThread(image, pixels);
}

} // namespace

PictureDecodePool::PictureDecodePool(QThreadPool& threads, qint64 budgetBytes)
    : m_budget(fittedBudget(budgetBytes, memoryRoomBytes())), m_threads(threads)
{
    m_background.setMaxThreadCount(defaultThreadCount());
    m_background.setThreadPriority(QThread::IdlePriority);
}

qint64 PictureDecodePool::fittedBudget(qint64 wanted, qint64 room)
{
    const qint64 budget = room < 0 ? wanted : qMin(wanted, room / 2);
    return qMax<qint64>(budget, 1);
}

PictureDecodePool::~PictureDecodePool()
{
    // What the background has not begun ends at once, with a null image; what runs finishes.
    // The foreground threads belong to someone else: wait for this pool's own work only.
    QMutexLocker lock(&m_mutex);
    for (const std::shared_ptr<Batch::Pending>& pending : std::as_const(m_inFlight))
        pending->leaveQueue(Batch::Pending::Dropped);
    lock.unlock();
    m_background.waitForDone();
    lock.relock();
    while (m_running > 0)
        m_budgetChanged.wait(m_mutex);
    // A trim still waiting for the pool to stay idle does its work now.
    m_stopping = true;
    m_budgetChanged.notify_all();
    while (m_trimWaiting)
        m_budgetChanged.wait(m_mutex);
}

int PictureDecodePool::defaultThreadCount()
{
    return qMax(2, QThread::idealThreadCount());
}

int PictureDecodePool::threadCount() const
{
    return m_threads.maxThreadCount();
}

void PictureDecodePool::setSharedStore(std::unique_ptr<SharedThumbnailStore> store)
{
    m_store = std::move(store);
}

PictureDecodePool::Batch PictureDecodePool::start(const QList<Request>& requests, Priority priority)
{
    Batch batch;
    batch.futures.reserve(requests.size());
    for (const Request& request : requests) {
        const QString key = inFlightKey(request);
        if (priority == Priority::Background) {
            auto pending = std::make_shared<Batch::Pending>();
            pending->key = key;
            pending->future = run(m_background, request, priority, pending);
            batch.futures.append(pending->future);
            batch.m_pending.append(pending);
            QMutexLocker lock(&m_mutex);
            if (pending->state.load() != Batch::Pending::Finished)
                m_inFlight.insert(key, pending);
            continue;
        }
        std::shared_ptr<Batch::Pending> ahead;
        {
            QMutexLocker lock(&m_mutex);
            ahead = m_inFlight.take(key);
        }
        // Being made ahead, or just made: take its result rather than make it twice. Still
        // queued: it is this request's to make, at once.
        std::optional<QFuture<QImage>> joined;
        if (ahead && !ahead->leaveQueue(Batch::Pending::Dropped) && ahead->state.load() != Batch::Pending::Dropped)
            joined = ahead->future;
        // Not one a later request may join; kept so that a page superseded while it paints can
        // drop what it has not begun.
        auto pending = std::make_shared<Batch::Pending>();
        batch.futures.append(run(m_threads, request, priority, pending, std::move(joined)));
        batch.m_pending.append(std::move(pending));
    }
    return batch;
}

QFuture<QImage> PictureDecodePool::run(QThreadPool& threads, const Request& request, Priority priority,
                                       std::shared_ptr<Batch::Pending> pending, std::optional<QFuture<QImage>> joined)
{
    began();
    return QtConcurrent::run(&threads, handedOver([this, request, priority, pending = std::move(pending),
                                                       joined = std::move(joined)] {
        // What the background made of it, unless it gave up (a picture too large to make ahead).
        QImage image = joined ? joined->result() : QImage();
        if (image.isNull() && (!pending || pending->leaveQueue(Batch::Pending::Running))) {
            image = make(request, priority, pending.get());
            if (pending)
                pending->state.store(Batch::Pending::Finished);
        }
        if (pending)
            forgetInFlight(pending);
        finished();
        return image;
    }));
}

void PictureDecodePool::forgetInFlight(const std::shared_ptr<Batch::Pending>& pending)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_inFlight.constFind(pending->key);
    if (found != m_inFlight.cend() && found.value() == pending)
        m_inFlight.erase(found);
}

void PictureDecodePool::began()
{
    QMutexLocker lock(&m_mutex);
    ++m_running;
    // A trim waiting for the pool to stay idle gives up.
    if (m_trimWaiting)
        m_budgetChanged.notify_all();
}

void PictureDecodePool::finished()
{
    QMutexLocker lock(&m_mutex);
    --m_running;
    // Nothing is decoding any more: once nothing has for a moment, what the decodes freed goes
    // back to the system, off the page's path. Started before the lock is let go: once it is,
    // the destructor, which waits for the last decode and the trim to finish, may end this pool.
    if (m_running == 0 && m_decodedSinceTrim && !m_trimWaiting) {
        m_trimWaiting = true;
        m_threads.start(handedOver([this] { trimWhenIdle(); }));
    }
    m_budgetChanged.notify_all();
}

void PictureDecodePool::trimWhenIdle()
{
    QMutexLocker lock(&m_mutex);
    // Pages turned one after another reuse what the last one freed, warm, instead of faulting
    // in fresh pages for each; a decode that starts meanwhile ends the wait without a trim.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TrimAfterIdleMs);
    m_budgetChanged.wait_until(m_mutex, deadline, [this] { return m_running > 0 || m_stopping; });
    const bool idle = m_running == 0;
    if (idle)
        m_decodedSinceTrim = false;
    lock.unlock();
    if (idle) {
        RecycledPages::releaseKept();
        releaseFreedMemory();
    }
    lock.relock();
    m_trimWaiting = false;
    m_budgetChanged.notify_all();
}

QImage PictureDecodePool::make(const Request& asked, Priority priority, const Batch::Pending* pending)
{
    try {
        Picture picture = asked.file ? Picture::tryLoad(*asked.file, nullptr, m_kinds)
                                     : Picture::tryLoad(asked.path, nullptr, m_kinds);
        if (picture.isNull() || asked.pixels.isEmpty())
            return {};
        // From here on the pixels are those the picture covers in its box.
        Request request = asked;
        request.pixels = fittedPixels(picture.size(), asked.pixels, asked.fit);
        const ThumbnailCache::Key key{picture.identity(), request.pixels};
        if (QImage kept = m_cache.find(key); !kept.isNull())
            return kept;

        // A camera's own thumbnail that covers the cell is read from the first kilobytes of the
        // file, faster than the store could be; nothing is written to the store for it.
        picture.setEmbeddedThumbnailAllowed(m_embeddedThumbnails);
        if (QImage cell = picture.renderEmbeddedThumbnail(request.pixels); !cell.isNull()) {
            ++m_fromEmbedded;
            m_cache.insert(key, cell);
            return cell;
        }

        // The store holds pictures at fixed sizes with their shape kept: one that covers the cell
        // is read, or made and written, and stretched to the cell.
        // The store knows a file by its name from the root, however the folder was named.
        const QByteArray nativePath = request.file ? request.file->absoluteNativePath()
                                                   : NativePath::absolute(NativePath::encode(request.path));
        const int sizeClass = m_store && nativePath.startsWith('/')
            ? SharedThumbnailStore::sizeClassFor(picture.size(), request.pixels)
            : 0;
        SharedThumbnailStore::Original original;
        if (sizeClass > 0) {
            const FileIdentity identity = picture.identity();
            original = {nativePath, identity.modifiedSeconds(), identity.size, picture.size(),
                        mimeTypeOf(picture.header().format)};
            if (const QImage stored = m_store->read(original, request.pixels); !stored.isNull()) {
                {
                    // Reading the stored picture took and freed buffers much as a decode does;
                    // without a trim after the work, pages served from the store alone would
                    // leave them in the worker threads' pools for good.
                    QMutexLocker lock(&m_mutex);
                    m_decodedSinceTrim = true;
                }
                QImage cell = fitted(stored, request.pixels);
                m_cache.insert(key, cell);
                return cell;
            }
        }
        const QSize target = sizeClass > 0 ? SharedThumbnailStore::thumbnailSize(picture.size(), sizeClass)
                                           : request.pixels;
        if (m_beforeDecode)
            m_beforeDecode(request, priority);
        const QImage decoded = decode(picture, target, priority, pending);
        if (decoded.isNull())
            return {};
        if (sizeClass > 0) {
            began();
            m_background.start(handedOver([this, original, sizeClass, decoded] {
                m_store->write(original, sizeClass, decoded);
                finished();
            }));
        }
        QImage cell = fitted(decoded, request.pixels);
        m_cache.insert(key, cell);
        return cell;
    } catch (...) {
        // Out of memory in a decoder leaves the cell empty like any other failure.
        return {};
    }
}

QImage PictureDecodePool::decode(const Picture& picture, QSize target, Priority priority, const Batch::Pending* pending)
{
    const qint64 estimate = picture.estimatedDecodeBytes(target);
    if (estimate > PictureDecodeLimitBytes)
        return {}; // render refuses it without decoding; nothing to reserve
    // One picture larger than a small budget still decodes, alone.
    const qint64 bytes = qMin(estimate, m_budget);
    // Made ahead only while it leaves most of the budget to the pages the user asks for.
    if (priority == Priority::Background && bytes > m_budget / 2)
        return {};
    reserve(bytes, priority);
    struct Release {
        PictureDecodePool* pool;
        qint64 bytes;
        ~Release() { pool->release(bytes); }
    } releaseOnExit{this, bytes};
    if (pending && pending->dropped.load())
        return {}; // dropped while it waited: nobody wants it any more
    ++m_decoded;
    // A page's decode dropped while it runs stops at its next read. One made ahead goes on: the
    // page that drops it may be about to take over its result.
    const DecodeCancellation cancellation(pending && priority == Priority::Foreground ? &pending->dropped : nullptr);
    return picture.renderPicture(target);
}

qint64 PictureDecodePool::peakReservedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_peakReserved;
}

void PictureDecodePool::waitForBackground()
{
    m_background.waitForDone();
}

void PictureDecodePool::reserve(qint64 bytes, Priority priority)
{
    QMutexLocker lock(&m_mutex);
    if (priority == Priority::Foreground) {
        const quint64 ticket = m_nextTicket++;
        m_waiting.append(ticket);
        while (m_reserved + bytes > m_budget || (ticket != m_waiting.first() && m_oldestPassed >= MostPasses))
            m_budgetChanged.wait(m_mutex);
        if (ticket == m_waiting.first()) {
            m_oldestPassed = 0;
            m_waiting.removeFirst();
        } else {
            ++m_oldestPassed;
            m_waiting.removeOne(ticket);
        }
    } else {
        while (!m_waiting.isEmpty() || m_reserved + bytes > m_budget / 2)
            m_budgetChanged.wait(m_mutex);
    }
    m_reserved += bytes;
    m_peakReserved = qMax(m_peakReserved, m_reserved);
    m_decodedSinceTrim = true;
    // Another waiting one may fit in what is left, or may no longer be held back.
    m_budgetChanged.notify_all();
}

void PictureDecodePool::release(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_reserved -= bytes;
    m_budgetChanged.notify_all();
}

} // namespace vk
