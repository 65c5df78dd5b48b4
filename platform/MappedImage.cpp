// SPDX-License-Identifier: MIT
#include "platform/MappedImage.h"

#include <new>
#include <sys/mman.h>

namespace vk {

namespace {

// The C library maps blocks of this size and more for themselves until it has seen one freed.
constexpr qsizetype MappedFrom = qsizetype(128) << 10;

// The pixels of a mapped image, and how they go back.
struct MappedPixels {
    qsizetype bytes;
    void* data;
};

void releaseMappedPixels(void* info)
{
    auto* pixels = static_cast<MappedPixels*>(info);
    ::munmap(pixels->data, size_t(pixels->bytes));
    delete pixels;
}

} // namespace

QImage mappedImage(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (bytes < MappedFrom) {
        QImage image(size, format);
        if (!image.isNull())
            image.fill(0);
        return image;
    }
    void* data = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return {};
    auto* pixels = new (std::nothrow) MappedPixels{bytes, data};
    if (!pixels) {
        ::munmap(data, size_t(bytes));
        return {};
    }
    return QImage(static_cast<uchar*>(data), size.width(), size.height(), bytesPerLine, format, releaseMappedPixels,
                  pixels);
}

} // namespace vk
