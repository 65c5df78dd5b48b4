// SPDX-License-Identifier: MIT
#include "platform/RecycledImage.h"

#include "platform/RecycledPages.h"

#include <cstddef>

namespace vk {

namespace {

// Wraps a block of recycled pages in a QImage that does not own its memory, and ties the block's
// return to Qt's cleanup callback. The block's address and size travel in a small heap record,
// because giving pages back needs the exact size they were taken with.
struct Pixels {
    void* block;
    size_t bytes;
};

void givePixelsBack(void* info)
{
    const Pixels* pixels = static_cast<Pixels*>(info);
    RecycledPages::give(pixels->block, pixels->bytes);
    delete pixels;
}

} // namespace

QImage recycledImage(int width, int height, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (width <= 0 || height <= 0 || depth <= 0)
        return {};
    // Rows on 32-bit boundaries, as Qt lays out its own images.
    const qsizetype bytesPerLine = (qsizetype(width) * depth + 31) / 32 * 4;
    // At 24 bits a pixel, a row 5 wide takes 16 bytes, so 2 rows take 32.
    const size_t bytes = size_t(bytesPerLine) * size_t(height);
    void* block = RecycledPages::take(bytes, false);
    if (!block)
        return {};
    auto* pixels = new Pixels{block, bytes};
    QImage image(static_cast<uchar*>(block), width, height, bytesPerLine, format, givePixelsBack, pixels);
    // A null image will not run the callback, so the block and its record are released here.
    if (image.isNull())
        givePixelsBack(pixels);
    return image;
}

} // namespace vk
