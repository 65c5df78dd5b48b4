// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

namespace vk {

class ContentBytes;

// The declared size of TIFF content (either byte order), from the first image directory: its
// width, length and bits a sample. Only the first picture of the file is drawn.
PictureHeader readTiffHeader(ContentBytes& bytes);

} // namespace vk
