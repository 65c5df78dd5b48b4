// SPDX-License-Identifier: MIT
#include "tests/support/HostileContent.h"

#include "tests/support/PictureFolder.h"

#include <QBuffer>
#include <QImageWriter>

namespace vk::test::hostile {

namespace {
// Makes picture bytes in two ways. JPEGs are encoded by Qt and then altered at offsets found by
// walking their segments; BMPs and GIFs are written field by field through the little-endian
// helpers, with no check that the fields agree, so that a header can contradict its data.
void putLe16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putLe32(QByteArray& out, quint32 v)
{
    putLe16(out, quint16(v & 0xFFFF));
    putLe16(out, quint16(v >> 16));
}

// Where the segment with this marker starts (at its 0xFF), walking the segments from SOI.
qsizetype jpegSegment(const QByteArray& jpeg, bool (*wanted)(uchar marker))
{
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == 0xFF) {
        const uchar marker = uchar(jpeg[pos + 1]);
        if (wanted(marker))
            return pos;
        // The big-endian length counts its own two bytes but not the marker: FF E0 00 10 means 16,
        // so the next segment is 18 bytes on.
        pos += 2 + ((uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]));
    }
    qFatal("the JPEG has no such segment");
}

// Baseline and progressive frames, the two kinds jpeg() asks for.
bool isFrame(uchar marker) { return marker == 0xC0 || marker == 0xC2; }
bool isScan(uchar marker) { return marker == 0xDA; }
} // namespace

QByteArray jpeg(bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(PictureFolder::noisyImage(QSize(16, 16))))
        qFatal("cannot encode a JPEG");
    return bytes;
}

qsizetype jpegScanData(const QByteArray& jpeg)
{
    const qsizetype scan = jpegSegment(jpeg, isScan);
    return scan + 2 + ((uchar(jpeg[scan + 2]) << 8) | uchar(jpeg[scan + 3]));
}

// Skips the marker (2), the length (2) and the sample precision (1).
qsizetype jpegFrameSize(const QByteArray& jpeg) { return jpegSegment(jpeg, isFrame) + 5; }

QByteArray jpegDeclaring(const QByteArray& jpeg, quint16 width, quint16 height)
{
    QByteArray out = jpeg;
    const qsizetype at = jpegFrameSize(jpeg);
    out[at] = char(height >> 8);
    out[at + 1] = char(height & 0xFF);
    out[at + 2] = char(width >> 8);
    out[at + 3] = char(width & 0xFF);
    return out;
}

QByteArray bitFlipped(const QByteArray& bytes, qsizetype from, int step)
{
    QByteArray out = bytes;
    // The position picks the bit: from 2 in steps of 13, byte 2 loses or gains bit 2, byte 15 bit
    // 7 and byte 28 bit 4.
    for (qsizetype i = from; i < out.size(); i += step)
        out[i] = char(uchar(out[i]) ^ (1u << (i % 8)));
    return out;
}

QByteArray bmp(const BmpFields& f)
{
    constexpr quint32 HeadersSize = 14 + 40;
    const quint32 paletteSize = f.bitsPerPixel == 8 ? 256 * 4 : 0;
    // With 8 bits per pixel the data starts at 54 + 1024 = 1078, otherwise at 54.
    const quint32 offset = f.pixelOffset ? f.pixelOffset : HeadersSize + paletteSize;
    QByteArray out("BM");
    putLe32(out, HeadersSize + paletteSize + quint32(f.pixels.size()));
    putLe32(out, 0);
    putLe32(out, offset);
    putLe32(out, 40);
    // The cast keeps the bits of a negative size: -8 is stored as FFFFFFF8.
    putLe32(out, quint32(f.width));
    putLe32(out, quint32(f.height));
    putLe16(out, 1);
    putLe16(out, f.bitsPerPixel);
    putLe32(out, f.compression);
    putLe32(out, quint32(f.pixels.size()));
    putLe32(out, 2835); // 72 dpi
    putLe32(out, 2835);
    putLe32(out, 0);
    putLe32(out, 0);
    for (quint32 i = 0; i < paletteSize / 4; ++i)
        putLe32(out, i * 0x010101u);
    return out + f.pixels;
}

QByteArray gif(const GifFields& f)
{
    QByteArray out("GIF89a");
    putLe16(out, f.screenWidth);
    putLe16(out, f.screenHeight);
    out.append(char(0x80)); // a global palette of two colours
    out.append(2, '\0');
    out.append(QByteArray("\x00\x00\xFF\xFF\xFF\xFF", 6)); // blue, white
    out.append(f.extensions);
    if (f.frame) {
        out.append(char(0x2C));
        putLe16(out, 0);
        putLe16(out, 0);
        putLe16(out, f.frameWidth);
        putLe16(out, f.frameHeight);
        out.append('\0');
        out.append(char(f.codeSize));
        // The default bytes 84 51 hold the codes 4 (clear), 0, 6, 0 and 5 (end), read from the low
        // bit up: four pixels of index 0, which is blue.
        out.append(f.data);
    }
    out.append(char(0x3B));
    return out;
}

QByteArray gifComments(int count)
{
    // The length is given because the literal ends in a zero byte, the block terminator, which
    // must be kept.
    const QByteArray comment("\x21\xFE\x01x\x00", 5);
    return comment.repeated(count);
}

} // namespace vk::test::hostile
