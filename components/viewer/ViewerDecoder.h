// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

template <typename T> class QFutureWatcher;

namespace vk {

// Decodes a picture on the global thread pool at the size asked for, optionally a quick small
// version first. Only the latest request reports: asking again cancels the one before, whose
// results are dropped. The worker holds only its own copy of the picture, so this object (and
// whoever owns it) may go while a decode still runs.
class ViewerDecoder : public QObject {
    Q_OBJECT
public:
    explicit ViewerDecoder(QObject* parent = nullptr);
    ~ViewerDecoder() override;

    // `preview` empty: no quick version. The size asked for is lowered when decoding it would
    // take more memory than a picture may use.
    void request(const Picture& picture, QSize size, QSize preview = {});
    void cancel();
    bool isBusy() const { return !m_watcher.isNull(); }
    // The sizes the latest request delivered, in order (the preview first when there was one).
    const QList<QSize>& deliveredSizes() const { return m_delivered; }

signals:
    // `final` is false for the quick version. A null image means the data could not be decoded.
    void decoded(const QImage& image, bool final);

private:
    QPointer<QFutureWatcher<QImage>> m_watcher;
    QList<QSize> m_delivered;
    bool m_wantsPreview = false;
};

} // namespace vk
