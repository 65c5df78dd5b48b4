// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content through the walk that keeps the scans libjpeg's 1/8 scale
// reads of a progressive JPEG, and the same content as a picture file drawn at an eighth of its
// size, where the control decodes it from those scans alone (strictly: any warning of libjpeg
// fails it). The walk must stay inside the input and give a stream no longer than it, framed by
// SOI and EOI; the drawing must be refused or come out at the size asked.
#include "FuzzEnvironment.h"

#include "platform/JpegDcScans.h"
#include "platform/Picture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    fprintf(stderr, "%s\n", what);
    abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const vk::JpegDcScans scans = vk::filterJpegDcScans(bytes);
    if (scans.outcome != vk::JpegDcScans::Outcome::Filtered) {
        if (!scans.stream.isEmpty())
            fail("a stream from content that was not filtered");
    } else if (scans.stream.size() > bytes.size() + 2 || !scans.stream.startsWith("\xFF\xD8")
               || !scans.stream.endsWith("\xFF\xD9")) {
        fail("a filtered stream longer than the content or not framed by SOI and EOI");
    }

    const vk::Picture picture = vk::Picture::tryLoad(vk::fuzz::writeInputFile(data, size));
    if (picture.isNull())
        return 0;
    const QSize eighth(qMax(1, picture.size().width() / 8), qMax(1, picture.size().height() / 8));
    const QImage image = picture.renderPicture(eighth);
    if (!image.isNull() && image.size() != eighth)
        fail("drawn at another size than asked");
    return 0;
}
