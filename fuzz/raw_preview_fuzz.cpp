// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content in a file named as a camera raw file: LibRaw reads its
// directories, the preview it points at is checked against the file, and the preview is drawn at
// a cell's size through the strict JPEG decoder, as the page painter does. A preview lying about
// its size or place must be refused, never read past the file or decoded at its declared size.
#include "DrawnPicture.h"
#include "FuzzEnvironment.h"

#include "platform/Picture.h"
#include "platform/PictureKinds.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString file = vk::fuzz::scratchFolder() + QStringLiteral("/input.dng");
    vk::fuzz::writeInput(file, data, size);
    const vk::Picture picture = vk::Picture::tryLoad(file, nullptr, vk::AllPictureKinds);
    if (picture.isNull())
        return 0;
    vk::fuzz::checkLoaded(picture, true);
    vk::fuzz::checkDrawn(picture.render(vk::fuzz::Cell), "preview");
    return 0;
}
