// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

class QIODevice;

namespace vk {

// What the boxes of a HEIF or AVIF file say about its primary image, read through libheif
// without decoding any of it: the size it is shown at (libheif turns and mirrors it as the file
// says, so this is the size after that), and the largest thumbnail image the file stores for it
// whose shape is the primary image's (empty when there is none).
struct HeifHeader {
    QSize size;
    QSize thumbnailSize;

    bool valid() const { return !size.isEmpty(); }
};

// Reads from `device`, whose position it leaves anywhere. An invalid header when the data is
// not HEIF or AVIF or is cut before its boxes end. (The decode limit is the caller's to check:
// heifDecodeBytes.)
HeifHeader readHeifHeader(QIODevice& device);

// Bytes a decode of a stored image of `decoded` pixels drawn at `pixels` takes at most: libheif
// decodes whole, at the image's own size.
qint64 heifDecodeBytes(QSize decoded, QSize pixels);

enum class HeifSource { Primary, Thumbnail };

// The primary image, or the smallest stored thumbnail that covers `pixels` (thumbnailCovers),
// decoded on the calling thread, turned and mirrored as the file says, and stretched to exactly
// `pixels` on the calling thread. Null when that image is missing, does not decode whole (libheif
// decodes strictly here), or would take more than PictureDecodeLimitBytes.
QImage decodeHeif(QIODevice& device, QSize pixels, HeifSource source);

} // namespace vk
