// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

namespace vk {

class ContentBytes;

// The declared size of GIF content, from its screen and first image descriptor.
PictureHeader readGifHeader(ContentBytes& bytes);
// Whether the blocks run on up to the trailer.
bool gifBlocksComplete(ContentBytes& bytes);

} // namespace vk
