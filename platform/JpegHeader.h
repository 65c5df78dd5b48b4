// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

namespace vk {

class ContentBytes;

// Whether a marker starts a frame header (SOF0 to SOF15 but DHT, JPG and DAC).
inline bool isJpegFrameMarker(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The declared size and scan layout of JPEG content, walking its segments up to the first scan.
// Gives besides, when asked, the coefficient bytes a decode from its DC scans at 1/8 holds
// (decodeFromDcScans): all of them unless the frame is progressive Huffman of 1 or 3 components.
PictureHeader readJpegHeader(ContentBytes& bytes, qint64* dcScanCoefficientBytes = nullptr);

} // namespace vk
