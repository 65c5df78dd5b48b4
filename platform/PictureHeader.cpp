// SPDX-License-Identifier: MIT
#include "platform/PictureHeader.h"

#include <QByteArray>
#include <QIODevice>
#include <QtMath>

#include <array>
#include <cstring>

namespace vk {

namespace {

// Random access to the content from where the device stood, through a small window so that
// walking many short blocks costs few reads. Puts the device back where it was when done.
class ContentBytes {
public:
    explicit ContentBytes(QIODevice& device)
        : m_device(device), m_start(device.pos()), m_sequential(device.isSequential())
    {
        if (m_sequential) {
            // Nothing can be skipped on a pipe: look at what a peek gives and no further.
            m_window = device.peek(SequentialPeek);
            m_windowStart = 0;
        }
    }
    ~ContentBytes()
    {
        if (!m_sequential)
            m_device.seek(m_start);
    }
    ContentBytes(const ContentBytes&) = delete;
    ContentBytes& operator=(const ContentBytes&) = delete;

    // Copies n bytes at offset (from the content start) or returns false when they are not there.
    bool read(qint64 offset, void* out, int n)
    {
        if (offset < 0 || n < 0)
            return false;
        if (!covers(offset, n)) {
            if (m_sequential || n > WindowSize || !fill(offset))
                return false;
            if (!covers(offset, n))
                return false;
        }
        std::memcpy(out, m_window.constData() + (offset - m_windowStart), size_t(n));
        return true;
    }

    int byteAt(qint64 offset)
    {
        uchar b = 0;
        return read(offset, &b, 1) ? b : -1;
    }

private:
    static constexpr int WindowSize = 64 * 1024;
    static constexpr int SequentialPeek = 1024 * 1024;

    bool covers(qint64 offset, int n) const
    {
        return offset >= m_windowStart && offset + n <= m_windowStart + m_window.size();
    }

    bool fill(qint64 offset)
    {
        if (!m_device.seek(m_start + offset))
            return false;
        m_window = m_device.read(WindowSize);
        m_windowStart = offset;
        return !m_window.isEmpty();
    }

    QIODevice& m_device;
    qint64 m_start = 0;
    bool m_sequential = false;
    QByteArray m_window;
    qint64 m_windowStart = 0;
};

quint16 be16(const uchar* p) { return quint16((p[0] << 8) | p[1]); }
quint16 le16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 le32(const uchar* p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

qint64 divUp(qint64 a, qint64 b) { return (a + b - 1) / b; }

// ---- JPEG -------------------------------------------------------------------------------

struct JpegComponent {
    int id = 0;
    int h = 1;
    int v = 1;
};

// The frame types libjpeg-turbo decodes: sequential and progressive, Huffman or arithmetic.
bool isSupportedSof(int marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}

bool isAnySof(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PictureHeader readJpeg(ContentBytes& bytes)
{
    PictureHeader header;
    std::array<JpegComponent, 4> components{};
    int componentCount = 0;
    int sof = 0;
    int width = 0;
    int height = 0;
    int hMax = 1;
    int vMax = 1;

    qint64 pos = 2; // after SOI
    // Segments are at most 64 KiB and each step moves forward, so the walk ends with the data.
    for (;;) {
        int b = bytes.byteAt(pos);
        if (b != 0xFF)
            return {};
        while (b == 0xFF) // fill bytes may pad before a marker
            b = bytes.byteAt(++pos);
        if (b < 0)
            return {};
        const int marker = b;
        ++pos;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // stand-alone markers carry no length
        if (marker == 0xD8 || marker == 0xD9 || marker == 0x00)
            return {}; // a second SOI, or EOI before any scan
        uchar lenBytes[2];
        if (!bytes.read(pos, lenBytes, 2))
            return {};
        const int length = be16(lenBytes);
        if (length < 2)
            return {};

        if (isAnySof(marker)) {
            if (sof != 0 || !isSupportedSof(marker))
                return {};
            uchar f[6];
            if (length < 8 || !bytes.read(pos + 2, f, 6))
                return {};
            const int precision = f[0];
            height = be16(f + 1);
            width = be16(f + 3);
            componentCount = f[5];
            if (precision != 8 || width == 0 || height == 0)
                return {};
            if (componentCount != 1 && componentCount != 3 && componentCount != 4)
                return {};
            if (length < 8 + 3 * componentCount)
                return {};
            for (int i = 0; i < componentCount; ++i) {
                uchar c[3];
                if (!bytes.read(pos + 8 + 3 * i, c, 3))
                    return {};
                JpegComponent& comp = components[size_t(i)];
                comp.id = c[0];
                comp.h = c[1] >> 4;
                comp.v = c[1] & 0x0F;
                if (comp.h < 1 || comp.h > 4 || comp.v < 1 || comp.v > 4)
                    return {};
                hMax = qMax(hMax, comp.h);
                vMax = qMax(vMax, comp.v);
            }
            sof = marker;
        } else if (marker == 0xDA) {
            if (sof == 0)
                return {};
            const int scanComponents = bytes.byteAt(pos + 2);
            if (scanComponents < 1 || scanComponents > componentCount || length < 6 + 2 * scanComponents)
                return {};
            const qint64 scanDataStart = pos + length;

            header.format = PictureFormat::Jpeg;
            header.size = QSize(width, height);
            // A first scan without every component means more scans follow, and libjpeg
            // then keeps the whole coefficient image just as for a progressive frame.
            header.progressive = sof == 0xC2 || sof == 0xCA || scanComponents < componentCount;

            qint64 coefficients = 0;
            qint64 firstScanBlocks = 0;
            const qint64 mcuColumns = divUp(width, 8 * hMax);
            const qint64 mcuRows = divUp(height, 8 * vMax);
            for (int i = 0; i < componentCount; ++i) {
                const JpegComponent& comp = components[size_t(i)];
                // Buffers are padded to whole MCUs; each block is 64 coefficients of 2 bytes.
                coefficients += mcuColumns * comp.h * mcuRows * comp.v * 64 * 2;
            }
            for (int s = 0; s < scanComponents; ++s) {
                const int id = bytes.byteAt(pos + 3 + 2 * s);
                for (int i = 0; i < componentCount; ++i) {
                    const JpegComponent& comp = components[size_t(i)];
                    if (comp.id != id)
                        continue;
                    if (scanComponents == 1) {
                        const qint64 cw = divUp(qint64(width) * comp.h, hMax);
                        const qint64 ch = divUp(qint64(height) * comp.v, vMax);
                        firstScanBlocks += divUp(cw, 8) * divUp(ch, 8);
                    } else {
                        firstScanBlocks += mcuColumns * mcuRows * comp.h * comp.v;
                    }
                }
            }
            header.coefficientBytes = coefficients;
            // Sequential Huffman data spends at least a bit on each block of its first scan
            // (a DC and an end-of-block code), so a shorter file cannot be whole. Progressive
            // and arithmetic data can code runs of blocks in less, so only the EOI counts there.
            const bool huffmanSequential = sof == 0xC0 || sof == 0xC1;
            header.minimumBytes = scanDataStart + 2 + (huffmanSequential ? divUp(firstScanBlocks, 8) : 0);
            return header;
        }
        pos += length;
    }
}

// ---- BMP --------------------------------------------------------------------------------

PictureHeader readBmp(ContentBytes& bytes)
{
    uchar fileHeader[14];
    uchar info[20];
    if (!bytes.read(0, fileHeader, 14) || !bytes.read(14, info, 4))
        return {};
    const quint32 pixelOffset = le32(fileHeader + 10);
    const quint32 infoSize = le32(info);
    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 compression = 0;
    quint32 imageSize = 0;
    if (infoSize == 12) {
        uchar core[8];
        if (!bytes.read(18, core, 8))
            return {};
        width = le16(core);
        height = le16(core + 2);
        planes = le16(core + 4);
        bitCount = le16(core + 6);
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 || infoSize == 108
               || infoSize == 124) {
        uchar win[20];
        if (!bytes.read(18, win, 20))
            return {};
        width = qint32(le32(win));
        height = qint32(le32(win + 4));
        planes = le16(win + 8);
        bitCount = le16(win + 10);
        compression = le32(win + 12);
        imageSize = le32(win + 16);
    } else {
        return {};
    }
    if (height < 0)
        height = -height; // top-down rows
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF || planes != 1)
        return {};
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return {};
    const bool rle = compression == 1 || compression == 2;
    if ((compression == 1 && bitCount != 8) || (compression == 2 && bitCount != 4)
        || (compression == 3 && bitCount != 16 && bitCount != 32) || compression > 3)
        return {};
    if (pixelOffset < 14 + infoSize)
        return {};

    PictureHeader header;
    header.format = PictureFormat::Bmp;
    // Qt's QSize holds ints; the decode limit refuses far smaller sizes long before.
    header.size = QSize(int(qMin<qint64>(width, 0x7FFFFFFF)), int(qMin<qint64>(height, 0x7FFFFFFF)));
    const qint64 stride = divUp(width * bitCount, 32) * 4;
    header.minimumBytes = qint64(pixelOffset) + (rle ? qMax<qint64>(imageSize, 2) : stride * height);
    return header;
}

// ---- GIF --------------------------------------------------------------------------------

// Skips a chain of data sub-blocks starting at pos; returns the position after its terminator
// or -1 when the content ends first.
qint64 skipSubBlocks(ContentBytes& bytes, qint64 pos)
{
    for (;;) {
        const int length = bytes.byteAt(pos);
        if (length < 0)
            return -1;
        ++pos;
        if (length == 0)
            return pos;
        pos += length;
    }
}

// Position after the logical screen and its colour table, or -1.
qint64 gifBlocksStart(ContentBytes& bytes, int* screenWidth, int* screenHeight)
{
    uchar h[13];
    if (!bytes.read(0, h, 13))
        return -1;
    if (std::memcmp(h, "GIF87a", 6) != 0 && std::memcmp(h, "GIF89a", 6) != 0)
        return -1;
    *screenWidth = le16(h + 6);
    *screenHeight = le16(h + 8);
    qint64 pos = 13;
    if (h[10] & 0x80)
        pos += 3 * (2 << (h[10] & 0x07));
    return pos;
}

PictureHeader readGif(ContentBytes& bytes)
{
    int screenWidth = 0;
    int screenHeight = 0;
    qint64 pos = gifBlocksStart(bytes, &screenWidth, &screenHeight);
    if (pos < 0)
        return {};
    for (;;) {
        const int introducer = bytes.byteAt(pos);
        if (introducer == 0x21) {
            pos = skipSubBlocks(bytes, pos + 2);
            if (pos < 0)
                return {};
        } else if (introducer == 0x2C) {
            uchar d[9];
            if (!bytes.read(pos + 1, d, 9))
                return {};
            const int left = le16(d);
            const int top = le16(d + 2);
            const int frameWidth = le16(d + 4);
            const int frameHeight = le16(d + 6);
            pos += 10;
            if (d[8] & 0x80)
                pos += 3 * (2 << (d[8] & 0x07));
            const int codeSize = bytes.byteAt(pos);
            if (codeSize < 1 || codeSize > 11 || frameWidth == 0 || frameHeight == 0)
                return {};
            // Qt's reader does not believe a screen over ten times the frame (and over 2000),
            // and takes the frame's extent for a missing screen size: mirror it.
            int width = screenWidth;
            int height = screenHeight;
            if (width / 10 > qMax(frameWidth, 200))
                width = 0;
            if (height / 10 > qMax(frameHeight, 200))
                height = 0;
            if (width <= 0)
                width = left + frameWidth;
            if (height <= 0)
                height = top + frameHeight;

            PictureHeader header;
            header.format = PictureFormat::Gif;
            header.size = QSize(width, height);
            // At least the code size, one terminator and the trailer.
            header.minimumBytes = pos + 3;
            return header;
        } else {
            return {}; // a trailer before any image, or not a block at all
        }
    }
}

} // namespace

bool PictureHeader::valid() const
{
    return format != PictureFormat::Unknown && size.width() > 0 && size.height() > 0;
}

PictureHeader readPictureHeader(QIODevice& device)
{
    if (!device.isReadable())
        return {};
    ContentBytes bytes(device);
    uchar magic[6];
    if (!bytes.read(0, magic, 2))
        return {};
    if (magic[0] == 0xFF && magic[1] == 0xD8)
        return readJpeg(bytes);
    if (magic[0] == 'B' && magic[1] == 'M')
        return readBmp(bytes);
    if (bytes.read(0, magic, 6) && (std::memcmp(magic, "GIF87a", 6) == 0 || std::memcmp(magic, "GIF89a", 6) == 0))
        return readGif(bytes);
    return {};
}

qint64 estimatedDecodeBytes(const PictureHeader& header, QSize target)
{
    if (!header.valid())
        return 0;
    const qint64 width = header.size.width();
    const qint64 height = header.size.height();
    if (target.isEmpty())
        target = header.size;
    // The stretched result, and a second copy while EXIF orientation turns it.
    const qint64 resultBytes = qint64(target.width()) * target.height() * 4 * 2;

    switch (header.format) {
    case PictureFormat::Bmp:
    case PictureFormat::Gif:
        // Neither decoder can scale: the full picture comes first, then the scaled copy.
        return width * height * 4 + resultBytes;
    case PictureFormat::Jpeg: {
        // Qt asks libjpeg for the smallest scale M/8 that still covers the target.
        const double factor = qMin(double(width) / target.width(), double(height) / target.height());
        const int numerator = qBound(1, qCeil(8 / factor), 8);
        const qint64 outWidth = divUp(width * numerator, 8);
        const qint64 outHeight = divUp(height * numerator, 8);
        const qint64 decoded = outWidth * outHeight * 4;
        // Row groups for upsampling and colour conversion, generously.
        const qint64 rows = (outWidth + 64) * 4 * 96;
        const qint64 coefficients = header.progressive ? header.coefficientBytes : 0;
        return coefficients + decoded + rows + resultBytes;
    }
    case PictureFormat::Unknown:
        break;
    }
    return 0;
}

bool gifIsComplete(QIODevice& device)
{
    ContentBytes bytes(device);
    int screenWidth = 0;
    int screenHeight = 0;
    qint64 pos = gifBlocksStart(bytes, &screenWidth, &screenHeight);
    if (pos < 0)
        return false;
    for (;;) {
        const int introducer = bytes.byteAt(pos);
        if (introducer == 0x3B)
            return true;
        if (introducer == 0x21) {
            pos = skipSubBlocks(bytes, pos + 2);
        } else if (introducer == 0x2C) {
            const int flags = bytes.byteAt(pos + 9);
            if (flags < 0)
                return false;
            pos += 10;
            if (flags & 0x80)
                pos += 3 * (2 << (flags & 0x07));
            pos = skipSubBlocks(bytes, pos + 1); // after the LZW code size
        } else {
            return false;
        }
        if (pos < 0)
            return false;
    }
}

} // namespace vk
