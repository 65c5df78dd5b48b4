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

// The coefficient bytes such a decode holds of the JPEG content at the device's position (see
// readJpegHeader); leaves the position alone.
qint64 dcScanCoefficientBytes(QIODevice& device);

// What decoding such a picture at `pixels` takes at most: the decode at 1/8 holding
// `coefficientBytes` of coefficients instead of the whole picture's and its picture at 1/8 whole,
// and the file read whole first (`fileBytes`); -1 when the picture is not decoded so, and streams
// from its file.
qint64 dcScanDecodeBytes(const PictureHeader& header, qint64 coefficientBytes, QSize pixels, qint64 fileBytes);

// Such a picture decoded from those scans and stretched to `pixels` on the calling thread
// (scaledInThisThread): the same pixels as the decode of the whole file (ScaledJpegDecoder) makes,
// in a fraction of the time. A null image when the file is truncated or its segments, or the scans
// decoded, are damaged, or when the decode is cancelled on this thread (DecodeCancellation) before
// or while it runs; none when this does not apply to it, and the device is back at its start.
std::optional<QImage> decodeFromDcScans(QIODevice& device, const PictureHeader& header, QSize pixels);

} // namespace vk
