// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vk::test {

// Bytes of picture files whose headers lie or whose data is cut, bent or missing, made from
// the small pictures Qt encodes, so nothing binary is kept in the tree.
namespace hostile {

// A real 16 x 16 JPEG of busy pixels (a long scan to cut or bend); progressive on request.
QByteArray jpeg(bool progressive = false);
// The offset of the first byte after the start-of-scan header (where the entropy-coded data
// begins), and of the frame header's height field.
qsizetype jpegScanData(const QByteArray& jpeg);
qsizetype jpegFrameSize(const QByteArray& jpeg);
// The JPEG with its frame declaring width x height, the data left as it was.
QByteArray jpegDeclaring(const QByteArray& jpeg, quint16 width, quint16 height);

// Every `step`-th byte from `from` on with one bit flipped: fixed, so a failure repeats.
QByteArray bitFlipped(const QByteArray& bytes, qsizetype from, int step);

// A BMP file of a 40-byte info header, the given fields and pixel data (a grey palette comes
// with 8 bits per pixel). pixelOffset 0 puts the data just after the header and palette.
struct BmpFields {
    qint32 width = 8;
    qint32 height = 8;
    quint16 bitsPerPixel = 24;
    quint32 compression = 0; // 1: RLE8, 2: RLE4
    quint32 pixelOffset = 0;
    QByteArray pixels = QByteArray(8 * 8 * 3, 'x'); // the default picture's worth
};
QByteArray bmp(const BmpFields& fields);

// A GIF of a logical screen, a two-colour palette and one frame with this LZW code size and
// data (sub-blocks included), or with no frame at all when `frame` is false.
struct GifFields {
    quint16 screenWidth = 2;
    quint16 screenHeight = 2;
    bool frame = true;
    quint16 frameWidth = 2;
    quint16 frameHeight = 2;
    quint8 codeSize = 2;
    QByteArray data = QByteArray("\x02\x84\x51\x00", 4); // one sub-block and the terminator
    QByteArray extensions = {}; // before the frame
};
QByteArray gif(const GifFields& fields);
// `count` comment extensions of one sub-block each.
QByteArray gifComments(int count);

} // namespace hostile
} // namespace vk::test
