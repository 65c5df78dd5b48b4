// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content in a file named as a HEIC picture, read through libheif:
// its header, then drawn at a cell's size from its stored thumbnail and from its primary image,
// as the page painter does, through the loader's guards (the decode limit, strict decoding).
// A bomb must be refused, not decoded: the fuzz run's memory limit is far below what a declared
// primary image of 30000 x 30000 would take.
#include "FuzzEnvironment.h"

#include "platform/Picture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QSize Cell(64, 48);

void checkDrawing(const QImage& image, const char* from)
{
    if (!image.isNull() && image.size() != Cell) {
        fprintf(stderr, "drawn from the %s at %dx%d, not the cell's size\n", from, image.width(), image.height());
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString file = vk::fuzz::scratchFolder() + QStringLiteral("/input.heic");
    vk::fuzz::writeInput(file, data, size);
    vk::Picture picture = vk::Picture::tryLoad(file);
    if (picture.isNull())
        return 0;
    if (picture.size().isEmpty() || picture.estimatedDecodeBytes(Cell) <= 0) {
        fprintf(stderr, "a loaded picture with nothing to draw\n");
        abort();
    }
    checkDrawing(picture.renderEmbeddedThumbnail(Cell), "thumbnail");
    checkDrawing(picture.renderPicture(Cell), "primary image");
    return 0;
}
