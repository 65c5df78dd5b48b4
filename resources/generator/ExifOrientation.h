// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace vk {

// Qt's JPEG writer stores no orientation, so the tag is added by hand: an APP1 "Exif"
// segment holding one TIFF directory with the Orientation tag (0x0112).
class ExifOrientation
{
public:
    // The APP1 segment, marker included; orientation is the Exif value 1..8.
    static QByteArray segment(quint16 orientation);
    // The JPEG with the segment placed right after its SOI marker; empty if jpeg is no JPEG.
    static QByteArray insertInto(const QByteArray &jpeg, quint16 orientation);
};

} // namespace vk
