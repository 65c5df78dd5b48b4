// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerDecoder.h"

#include "platform/ThreadHandOver.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QtConcurrent>

namespace vk {

namespace {
// The largest size of the same shape that the picture may be decoded at.
QSize affordable(const Picture& picture, QSize size)
{
    // Each pass cuts both sides to three quarters, so 4000 x 3000 becomes 3000 x 2250 and then
    // 2250 x 1687. Rounding down can bring a side to 0, which also ends the loop.
    while (!size.isEmpty() && picture.estimatedDecodeBytes(size) > PictureDecodeLimitBytes)
        size = QSize(size.width() * 3 / 4, size.height() * 3 / 4);
    return size;
}

// Runs on a pool thread. A render that has begun is not interrupted, so cancelling takes effect
// only at the checks before each one.
void decode(QPromise<QImage>& promise, const Picture& picture, QSize size, QSize preview)
{
    if (!preview.isEmpty()) {
        if (promise.isCanceled())
            return;
        promise.addResult(picture.render(preview));
    }
    if (promise.isCanceled())
        return;
    promise.addResult(picture.render(size));
}
} // namespace

ViewerDecoder::ViewerDecoder(QObject* parent) : QObject(parent) {}

ViewerDecoder::~ViewerDecoder() { cancel(); }

void ViewerDecoder::request(const Picture& picture, QSize size, QSize preview)
{
    cancel();
    m_delivered.clear();
    size = affordable(picture, size);
    m_wantsPreview = !preview.isEmpty();

    auto* watcher = new QFutureWatcher<QImage>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcherBase::resultsReadyAt, this, [this, watcher](int begin, int end) {
        // A slot on decoded may call request or cancel, which changes m_watcher; the comparison
        // then stops this loop from reporting superseded results.
        for (int i = begin; i < end && watcher == m_watcher; ++i) {
            const QImage image = watcher->resultAt(i);
            m_delivered.append(image.size());
            // With a preview, result 0 is the quick version and result 1 the sharp one; without,
            // result 0 is final.
            const bool final = !m_wantsPreview || i == 1;
            if (final) {
                // Cleared before the signal, so isBusy is already false in the slot and a new
                // request made there is kept.
                m_watcher = nullptr;
                watcher->deleteLater();
            }
            emit decoded(image, final);
        }
    });
    watcher->setFuture(QtConcurrent::run(handedOver<QPromise<QImage>&>(
        [picture, size, preview](QPromise<QImage>& promise) { decode(promise, picture, size, preview); })));
}

void ViewerDecoder::cancel()
{
    if (QFutureWatcher<QImage>* watcher = m_watcher) {
        m_watcher = nullptr;
        // Disconnecting keeps results that were already on their way from reaching the lambda.
        watcher->disconnect(this);
        watcher->cancel();
        watcher->deleteLater();
    }
}

} // namespace vk
