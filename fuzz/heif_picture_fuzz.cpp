// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content in a file named as a HEIC picture, read through libheif:
// its header, then drawn at a cell's size from its stored thumbnail and from its primary image,
// as the page painter does, through the loader's guards (the decode limit, strict decoding).
// A bomb must be refused, not decoded: the fuzz run's memory limit is far below what a declared
// primary image of 30000 x 30000 would take.
#include "DrawnPicture.h"
#include "FuzzEnvironment.h"

#include "platform/Picture.h"
#include "platform/PictureKinds.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString file = vk::fuzz::scratchFolder() + QStringLiteral("/input.heic");
    vk::fuzz::writeInput(file, data, size);
    const vk::Picture picture = vk::Picture::tryLoad(file, nullptr, vk::AllPictureKinds);
    if (picture.isNull())
        return 0;
    vk::fuzz::checkLoaded(picture, false);
    vk::fuzz::checkDrawn(picture.renderEmbeddedThumbnail(vk::fuzz::Cell), "thumbnail");
    vk::fuzz::checkDrawn(picture.renderPicture(vk::fuzz::Cell), "primary image");
    return 0;
}
