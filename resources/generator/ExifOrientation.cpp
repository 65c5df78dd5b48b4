// SPDX-License-Identifier: MIT
#include "ExifOrientation.h"

namespace vk {

namespace {

void appendBe16(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xff));
}

void appendBe32(QByteArray &out, quint32 value)
{
    appendBe16(out, quint16(value >> 16));
    appendBe16(out, quint16(value & 0xffff));
}

} // namespace

QByteArray ExifOrientation::segment(quint16 orientation)
{
    QByteArray tiff;
    tiff.append("MM"); // big-endian byte order
    appendBe16(tiff, 42);
    appendBe32(tiff, 8); // first directory right after this header
    appendBe16(tiff, 1); // one entry
    appendBe16(tiff, 0x0112); // Orientation
    appendBe16(tiff, 3); // SHORT
    appendBe32(tiff, 1); // one value
    appendBe16(tiff, orientation); // a SHORT sits in the first half of the value field
    appendBe16(tiff, 0);
    appendBe32(tiff, 0); // no further directory

    QByteArray payload("Exif", 4);
    payload.append('\0');
    payload.append('\0');
    payload.append(tiff);

    QByteArray out;
    out.append(char(0xff));
    out.append(char(0xe1));
    appendBe16(out, quint16(payload.size() + 2)); // the length counts itself
    out.append(payload);
    return out;
}

QByteArray ExifOrientation::insertInto(const QByteArray &jpeg, quint16 orientation)
{
    if (jpeg.size() < 4 || uchar(jpeg.at(0)) != 0xff || uchar(jpeg.at(1)) != 0xd8)
        return {};
    QByteArray out = jpeg.left(2);
    out.append(segment(orientation));
    out.append(jpeg.mid(2));
    return out;
}

} // namespace vk
