// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QtGlobal>

namespace vk {

// What an EXIF block says that drawing its picture small needs to know. The block is the TIFF
// structure that follows "Exif\0\0" in a JPEG's APP1 segment; every offset in it counts from
// its first byte.
struct ExifFacts {
    int orientation = 0;   // 1 to 8; 0 when absent or out of that range
    QSize pixelSize;       // the picture's size as the camera recorded it; empty when not recorded
    // The JPEG thumbnail of the block's second directory: where its bytes start in the block and
    // how many there are. No thumbnail (length 0) unless every one of its bytes lies in the block.
    qint64 thumbnailOffset = 0;
    qint64 thumbnailLength = 0;

    bool hasThumbnail() const { return thumbnailLength > 0; }
};

// Reads `size` bytes of EXIF data; never reads outside them, whatever they declare. Only the
// first directory, its EXIF directory and the directory after it are looked at, each once.
ExifFacts readExifBlock(const uchar* data, qint64 size);

} // namespace vk
