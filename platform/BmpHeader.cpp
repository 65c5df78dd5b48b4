// SPDX-License-Identifier: MIT
#include "platform/BmpHeader.h"

#include "platform/ContentBytes.h"

namespace vk {

// Reads the headers at the start of BMP content and works out the picture's size and the fewest
// bytes it needs, without reading the pixel data. The info header's size field picks between the
// short 12-byte layout and the longer ones. Any other size, a short read or values that do not go
// together give a default-constructed header.
PictureHeader readBmpHeader(ContentBytes& bytes)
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
        // Signed here, unlike the 16-bit fields of the short layout, because a negative height
        // marks top-down rows.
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
    // The sign was turned in 64 bits, so a height of -2147483648 arrives as 2147483648 and is
    // refused here.
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF || planes != 1)
        return {};
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return {};
    const bool rle = compression == 1 || compression == 2;
    if ((compression == 1 && bitCount != 8) || (compression == 2 && bitCount != 4)
        || (compression == 3 && bitCount != 16 && bitCount != 32) || compression > 3)
        return {};
    // Pixel data may not begin inside the headers.
    if (pixelOffset < 14 + infoSize)
        return {};

    PictureHeader header;
    header.format = PictureFormat::Bmp;
    // Qt's QSize holds ints; the decode limit refuses far smaller sizes long before.
    header.size = QSize(int(qMin<qint64>(width, 0x7FFFFFFF)), int(qMin<qint64>(height, 0x7FFFFFFF)));
    // Rows are padded to whole 32-bit units: 10 pixels of 24 bits make 240 bits, so 8 units or 32
    // bytes.
    const qint64 stride = divUp(width * bitCount, 32) * 4;
    // Run-length rows have no fixed length, so the recorded image size counts instead, taken as 2
    // when it is smaller.
    header.minimumBytes = saturatingSum(pixelOffset, rle ? qMax<qint64>(imageSize, 2) : saturatingProduct(stride, height));
    header.indexed = bitCount <= 8;
    return header;
}

} // namespace vk
