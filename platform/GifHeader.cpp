// SPDX-License-Identifier: MIT
#include "platform/GifHeader.h"

#include "platform/ContentBytes.h"

namespace vk {

namespace {

// A colour table's size from the flags byte before it (screen or image descriptor): three bytes
// for each of 2^(n+1) colours. Only meaningful when the flags' top bit says a table follows.
qint64 colourTableBytes(int flags) { return 3 * (qint64(2) << (flags & 0x07)); }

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
        pos += colourTableBytes(h[10]);
    return pos;
}

} // namespace

PictureHeader readGifHeader(ContentBytes& bytes)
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
                pos += colourTableBytes(d[8]);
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

bool gifBlocksComplete(ContentBytes& bytes)
{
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
                pos += colourTableBytes(flags);
            pos = skipSubBlocks(bytes, pos + 1); // after the LZW code size
        } else {
            return false;
        }
        if (pos < 0)
            return false;
    }
}

} // namespace vk
