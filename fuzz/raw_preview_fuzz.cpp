// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content in a file named as a camera raw file: LibRaw reads its
// directories, the preview it points at is checked against the file, and the preview is drawn at
// a cell's size through the strict JPEG decoder, as the page painter does. A preview lying about
// its size or place must be refused, never read past the file or decoded at its declared size.
#include "FuzzEnvironment.h"

#include "platform/Picture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const QSize Cell(64, 48);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString file = vk::fuzz::scratchFolder() + QStringLiteral("/input.dng");
    vk::fuzz::writeInput(file, data, size);
    const vk::Picture picture = vk::Picture::tryLoad(file);
    if (picture.isNull())
        return 0;
    if (picture.size().isEmpty() || picture.estimatedDecodeBytes(Cell) <= 0
        || picture.estimatedDecodeBytes(Cell) > vk::PictureDecodeLimitBytes) {
        fprintf(stderr, "a loaded raw file with nothing to draw, or too much\n");
        abort();
    }
    const QImage image = picture.render(Cell);
    if (!image.isNull() && image.size() != Cell) {
        fprintf(stderr, "drawn at %dx%d, not the cell's size\n", image.width(), image.height());
        abort();
    }
    return 0;
}
