// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

namespace vk {

class ContentBytes;

// The declared size of PNG content, from its signature and the IHDR chunk that must follow it.
PictureHeader readPngHeader(ContentBytes& bytes);
// Where the chunks of PNG content end: the position just past its IEND chunk, walking chunk by
// chunk from the signature with each declared length checked against the `size` bytes there are;
// -1 when the signature is missing, a chunk runs past the end or no IEND comes. The PNG decoder
// sets a chunk's declared length aside before it reads the chunk, so content of a few bytes that
// declares a chunk of two gigabytes would otherwise cost that much.
qint64 pngChunksEnd(ContentBytes& bytes, qint64 size);

} // namespace vk
