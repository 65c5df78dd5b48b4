// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bytes as the EXIF data of a JPEG's APP1 segment. The reader must
// stay inside them (the sanitizers watch every read) and report only a thumbnail that lies
// inside them too, and an orientation that means something.
#include "platform/ExifBlock.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly `size` bytes, so that a read past the end lands outside any allocation.
    const std::vector<uchar> block(data, data + size);
    const vk::ExifFacts facts = vk::readExifBlock(block.data(), qint64(block.size()));
    if (facts.orientation < 0 || facts.orientation > 8) {
        fprintf(stderr, "orientation %d\n", facts.orientation);
        abort();
    }
    if (facts.hasThumbnail()
        && (facts.thumbnailOffset < 0 || facts.thumbnailOffset + facts.thumbnailLength > qint64(size))) {
        fprintf(stderr, "thumbnail at %lld+%lld outside %zu bytes\n", static_cast<long long>(facts.thumbnailOffset),
                static_cast<long long>(facts.thumbnailLength), size);
        abort();
    }
    if (!facts.pixelSize.isEmpty() && (facts.pixelSize.width() <= 0 || facts.pixelSize.height() <= 0)) {
        fprintf(stderr, "pixel size %dx%d\n", facts.pixelSize.width(), facts.pixelSize.height());
        abort();
    }
    return 0;
}
