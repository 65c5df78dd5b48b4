// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace vk {

// An image of `width` x `height` in `format` whose pixels live on recycled pages (RecycledPages),
// given back when its last copy goes: for the pictures a decode makes and drops again at once,
// which would otherwise take fresh pages of the heap each time. Null when there is no memory.
QImage recycledImage(int width, int height, QImage::Format format);

} // namespace vk
