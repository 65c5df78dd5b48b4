// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

namespace vk {

// A cleared image (every byte zero) whose pixels, when they take as much as the C library would
// map for itself, are mapped straight from the system's zeroed pages and unmapped when the last
// copy goes. Decoders write into it; the C library's heap never sees the block, so it never learns
// to keep blocks of that size in its pools, and the pixels a decoder never writes cost no memory.
// Null when there is no memory for it.
QImage mappedImage(QSize size, QImage::Format format);

} // namespace vk
