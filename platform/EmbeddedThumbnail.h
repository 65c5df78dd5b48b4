// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>

namespace vk {

// The small JPEG a camera stores in a photo's EXIF block, as found when the photo is opened.
// Drawing a photo small from it reads a few kilobytes instead of decoding megapixels.
struct EmbeddedThumbnail {
    qint64 offset = 0; // in the file
    qint64 length = 0;
    QSize size;        // as stored, before the photo's orientation turns it

    bool exists() const { return length > 0; }
};

// The thumbnail of the opened JPEG `fd` when nothing about it is doubtful, and none otherwise:
// it must be JPEG data whose bytes lie inside the one EXIF block, whose header is whole, no
// larger than the photo, and of the photo's shape (within 3%, so a letterboxed thumbnail or
// one of a picture cropped later is refused); the EXIF block must agree with the orientation
// that `transformation` (Qt's reading of it) gives, and the pixel size it records, when it
// records one, must be the JPEG's own (a picture resized or re-saved keeps its old thumbnail).
EmbeddedThumbnail findEmbeddedThumbnail(int fd, const PictureHeader& header,
                                        QImageIOHandler::Transformations transformation);

// Whether a thumbnail of `shown` pixels (after orientation) may be stretched to `pixels`: it
// holds at least as many pixels along each side as the target, laid the way it fits best. A
// picture taken upright (shown 120x160) fits a landscape cell of 133x120 that way; the cell
// stretches it to its own shape in either case.
bool thumbnailCovers(QSize shown, QSize pixels);

// Whether a thumbnail of `a` pixels has the shape of a picture of `b` (within 3%).
bool sameShape(QSize a, QSize b);

// What the orientation number of an EXIF block means as a transformation (none for 0).
QImageIOHandler::Transformations exifTransformation(int orientation);

// The image turned and mirrored as `transformation` says: mirrored and flipped first, then
// turned a quarter clockwise, as Qt's own reader applies it.
QImage transformed(const QImage& image, QImageIOHandler::Transformations transformation);

} // namespace vk
