// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QSize>
#include <QtGlobal>

class QIODevice;

namespace vk {

// No single picture may need more than this to decode; photo folders hold files that declare
// sizes far beyond what their few bytes could fill.
inline constexpr qint64 PictureDecodeLimitBytes = qint64(512) << 20;

// Heif: HEIC, HEIF and AVIF, read through libheif (platform/HeifPicture.h). Raw: a camera raw
// file drawn from its JPEG preview (platform/RawPreview.h), whose header this is.
enum class PictureFormat { Unknown, Jpeg, Bmp, Gif, Heif, Raw };

// What the first bytes of picture content say about it, read without decoding anything.
struct VUEKIT07_EXPORT PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    QSize size;                   // declared pixel size (before EXIF orientation)
    bool progressive = false;     // JPEG in several scans: libjpeg then buffers every coefficient
    qint64 coefficientBytes = 0;  // JPEG: size of that whole-image coefficient buffer
    int components = 0;           // JPEG: colour components of the frame (4: CMYK or YCCK)
    qint64 minimumBytes = 0;      // content shorter than this cannot hold what the header declares
    bool indexed = false;         // BMP of 8 bits a pixel or fewer: decoded to palette indices first
    // JPEG: where the EXIF data of its APP1 segment starts and how long it is; none (0 bytes)
    // when there is no such segment, or more than one, so that nobody has to guess which counts.
    qint64 exifOffset = 0;
    qint64 exifBytes = 0;

    bool valid() const;
};

// Reads from the device's current position and puts the position back, so the decoder that
// comes next starts from the same place.
VUEKIT07_EXPORT PictureHeader readPictureHeader(QIODevice& device);

// Bytes the decode will need at most for this header and target (used for the limit and the
// pool budget). An empty target means decoding at full size.
VUEKIT07_EXPORT qint64 estimatedDecodeBytes(const PictureHeader& header, QSize target);

// Whether a GIF's blocks run on up to the trailer. Decoders show a picture whose data stops
// early as if it were whole, so this walks the blocks before any decode. Restores the position.
VUEKIT07_EXPORT bool gifIsComplete(QIODevice& device);

} // namespace vk
