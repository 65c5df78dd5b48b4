// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"
#include "platform/PictureKinds.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <memory>
#include <vector>

namespace vk {

class ViewerDecoder;

// The pictures beside the one a walking viewer shows, decoded ahead on the thread pool at the
// size they are first shown at (fitted to the window), so a step to one shows it at once.
class ViewerNeighbours : public QObject {
    Q_OBJECT
public:
    explicit ViewerNeighbours(QObject* parent = nullptr);
    ~ViewerNeighbours() override;

    // Decodes these files for a window of `viewport` logical pixels at `ratio` device pixels each;
    // what was prepared for other files or another window size is dropped.
    void prepare(const QStringList& paths, QSize viewport, double ratio, PictureKinds kinds = DefaultPictureKinds);
    // The picture of `path` decoded ahead at exactly `size`, or a null image.
    QImage ready(const QString& path, QSize size) const;
    // Whether a decode ahead still runs.
    bool isBusy() const;

private:
    struct Entry {
        QString path;
        QSize size;
        QImage image;
        std::unique_ptr<ViewerDecoder> decoder;
    };
    std::vector<Entry> m_entries;
    QSize m_viewport;
    double m_ratio = 1.0;
};

} // namespace vk
