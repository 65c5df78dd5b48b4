// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content given to the header readers of every kind (JPEG, BMP, GIF,
// PNG, WebP, TIFF), the GIF block walk, the PNG chunk walk and the decode estimate, from a seekable buffer and from a position past its start.
//
// Checks what the loader relies on: the device is put back where it stood, a header that is
// valid declares a size the estimate can price without overflow, and the whole picture never
// costs less than a drawing of it. (A smaller drawing may cost more than a larger one: a JPEG
// drawn tiny is held whole at 1/8, where a larger drawing's rows stream into the averaging.)
#include "platform/ContentBytes.h"
#include "platform/PictureHeader.h"
#include "platform/PngHeader.h"

#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char* what)
{
    fprintf(stderr, "%s\n", what);
    abort();
}

void readFrom(QBuffer& buffer, qint64 start)
{
    buffer.seek(start);
    const vk::PictureHeader header = vk::readPictureHeader(buffer, vk::AllPictureKinds);
    if (buffer.pos() != start)
        fail("the header reader moved the device");
    {
        vk::ContentBytes bytes(buffer);
        const qint64 size = buffer.size() - start;
        const qint64 end = vk::pngChunksEnd(bytes, size);
        if (end != -1 && (end < 8 || end > size))
            fail("the PNG chunks end outside the content");
    }
    if (buffer.pos() != start)
        fail("the PNG chunk walk moved the device");
    vk::gifIsComplete(buffer);
    if (buffer.pos() != start)
        fail("the GIF block walk moved the device");
    if (!header.valid())
        return;
    if (header.minimumBytes <= 0 || header.coefficientBytes < 0)
        fail("a valid header with no content");
    const qint64 smallest = vk::estimatedDecodeBytes(header, QSize(1, 1));
    const qint64 cell = vk::estimatedDecodeBytes(header, QSize(64, 48));
    const qint64 full = vk::estimatedDecodeBytes(header, QSize());
    const bool coversCell = header.size.width() >= 64 && header.size.height() >= 48;
    if (smallest <= 0 || cell <= 0 || full < smallest || (coversCell && full < cell))
        fail("decode estimate out of order");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    readFrom(buffer, 0);
    // The same content behind a byte of something else: offsets count from where the device stood.
    QByteArray shifted = QByteArray(1, '\0') + bytes;
    QBuffer after(&shifted);
    after.open(QIODevice::ReadOnly);
    readFrom(after, 1);
    return 0;
}
