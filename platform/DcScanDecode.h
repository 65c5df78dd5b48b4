// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

#include <QImage>
#include <QSize>

#include <optional>

class QIODevice;

namespace vk {

// Whether a progressive JPEG drawn at `pixels` (as stored, before any turn) is decoded from the
// scans libjpeg's smallest scale reads (see filterJpegDcScans): when Qt's reader would decode it
// at 1/8, that is when `pixels` is at most an eighth of the picture along both sides.
bool decodesFromDcScans(const PictureHeader& header, QSize pixels);

// What such a decode takes besides what estimatedDecodeBytes charges for a decode at 1/8: the
// file read whole, which its scans are copied out of (`fileBytes` at most, 0 when it does not
// apply: the decode then streams the file).
qint64 dcScanReadBytes(const PictureHeader& header, QSize pixels, qint64 fileBytes);

// Such a picture decoded from those scans and stretched to `pixels` as Qt's reader stretches its
// decode: the same pixels as Qt's reader makes of the whole file, in a fraction of the time. A
// null image when the file is truncated or its segments, or the scans decoded, are damaged; none
// when this does not apply to it, and Qt's reader decodes it from the start of the device.
std::optional<QImage> decodeFromDcScans(QIODevice& device, const PictureHeader& header, QSize pixels);

} // namespace vk
