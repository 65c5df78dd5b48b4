// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>

class QIODevice;

namespace vk {

// The JPEG preview a camera stored in its raw file, as LibRaw finds it (LibRaw 0.20 offers the
// largest of the previews alone), with the orientation the file records. Camera raw files are
// drawn from it: the sensor data is never developed on the page path.
struct RawPreview {
    qint64 offset = 0; // in the file
    qint64 length = 0;
    PictureHeader jpeg; // the preview's own JPEG header; its size is as stored, before the turn
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;

    bool exists() const { return length > 0 && jpeg.valid(); }
    QSize shownSize() const; // after the turn
};

// The preview of the raw file `device` holds when nothing about it is doubtful, and none
// otherwise: LibRaw must know the file, and its preview must lie inside the file and be JPEG data
// whose header is whole and asks for no more bytes than the preview has. Reads the file's
// directories and the start of the preview; leaves the position anywhere.
RawPreview findRawPreview(QIODevice& device);

// Bytes decoding the preview to `pixels` (as stored, before the turn) takes at most: its data,
// read whole, the decode at libjpeg's scale and the stretched result.
qint64 rawPreviewDecodeBytes(const RawPreview& preview, QSize pixels);

// The preview decoded strictly (decodeJpegStrictly) at the scale that covers `pixels`, stretched
// to exactly `pixels` on the calling thread and turned as the file says: `pixels` is the size
// shown, after the turn. Null when its bytes cannot all be read, it does not decode whole or the
// decode would take more than PictureDecodeLimitBytes.
QImage decodeRawPreview(QIODevice& device, const RawPreview& preview, QSize pixels);

} // namespace vk
