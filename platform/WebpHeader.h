// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

namespace vk {

class ContentBytes;

// The declared size of WebP content: its RIFF frame, then the canvas of a VP8X chunk or the
// frame of the single VP8 (lossy) or VP8L (lossless) chunk.
PictureHeader readWebpHeader(ContentBytes& bytes);

} // namespace vk
