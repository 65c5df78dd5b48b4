// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content in a picture file, loaded and drawn at a cell's size as
// the page painter of a control that lists every kind does, through every guard of the loader
// (the sniffed decoder only, the decode limit, truncation checks). A bomb must be refused, not decoded: the fuzz run's memory
// limit is far below what an unguarded decode of a declared 65535 x 65535 picture takes.
#include "DrawnPicture.h"
#include "FuzzEnvironment.h"

#include "platform/Picture.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& file = vk::fuzz::writeInputFile(data, size);
    const vk::Picture picture = vk::Picture::tryLoad(file, nullptr, vk::AllPictureKinds);
    if (picture.isNull())
        return 0;
    vk::fuzz::checkLoaded(picture, false);
    vk::fuzz::checkDrawn(picture.render(vk::fuzz::Cell), "picture");
    return 0;
}
