// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content in a picture file, loaded and drawn at a cell's size as
// the page painter of a control that lists every kind does, through every guard of the loader (the sniffed decoder only, the
// decode limit, truncation checks). A bomb must be refused, not decoded: the fuzz run's memory
// limit is far below what an unguarded decode of a declared 65535 x 65535 picture takes.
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
    const QString& file = vk::fuzz::writeInputFile(data, size);
    const vk::Picture picture = vk::Picture::tryLoad(file, nullptr, vk::AllPictureKinds);
    if (picture.isNull())
        return 0;
    if (picture.size().isEmpty() || picture.estimatedDecodeBytes(Cell) <= 0) {
        fprintf(stderr, "a loaded picture with nothing to draw\n");
        abort();
    }
    const QImage image = picture.render(Cell);
    if (!image.isNull() && image.size() != Cell) {
        fprintf(stderr, "drawn at %dx%d, not the cell's size\n", image.width(), image.height());
        abort();
    }
    return 0;
}
