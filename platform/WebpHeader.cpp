// SPDX-License-Identifier: MIT
#include "platform/WebpHeader.h"

#include "platform/ContentBytes.h"

namespace vk {

namespace {

// "RIFF", the size of what follows, "WEBP", then the first chunk's type and size.
constexpr int RiffFrame = 12;
constexpr int ChunkFrame = 8;
constexpr int FirstChunkData = RiffFrame + ChunkFrame;
// The most a VP8 frame header, a VP8L header or a VP8X chunk needs to give the size.
constexpr int SizeBytes = 10;
constexpr int Vp8xBytes = 10;
constexpr int Vp8MaxSide = 0x3FFF;
constexpr uchar Vp8lSignature = 0x2F;
constexpr uchar Vp8StartCode[3] = {0x9D, 0x01, 0x2A};

// The chunks of an extended file looked through for its EXIF data, at most.
constexpr int MostChunks = 64;
constexpr uchar ExifFlag = 0x08;

quint32 le24(const uchar* p) { return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16); }

} // namespace

PictureHeader readWebpHeader(ContentBytes& bytes)
{
    uchar riff[FirstChunkData];
    if (!bytes.read(0, riff, FirstChunkData) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WEBP", 4) != 0)
        return {};
    const qint64 riffBytes = qint64(le32(riff + 4)) + 8; // the whole file, by its own account
    const qint64 chunkBytes = le32(riff + 16);
    if (chunkBytes > riffBytes - FirstChunkData)
        return {};
    uchar data[SizeBytes];
    if (!bytes.read(FirstChunkData, data, SizeBytes))
        return {};

    qint64 width = 0;
    qint64 height = 0;
    bool animated = false;
    const uchar* fourcc = riff + 12;
    if (std::memcmp(fourcc, "VP8X", 4) == 0) {
        if (chunkBytes < Vp8xBytes)
            return {};
        animated = (data[0] & 0x02) != 0;
        width = qint64(le24(data + 4)) + 1;
        height = qint64(le24(data + 7)) + 1;
    } else if (std::memcmp(fourcc, "VP8 ", 4) == 0) {
        // A key frame (bit 0 clear), its start code, then 14 bits each of width and height.
        if (chunkBytes < SizeBytes || (data[0] & 0x01) != 0 || std::memcmp(data + 3, Vp8StartCode, 3) != 0)
            return {};
        width = le16(data + 6) & Vp8MaxSide;
        height = le16(data + 8) & Vp8MaxSide;
    } else if (std::memcmp(fourcc, "VP8L", 4) == 0) {
        // The signature byte, then 14 bits each of width and height less one, and a version of 0.
        if (chunkBytes < 5 || data[0] != Vp8lSignature)
            return {};
        const quint32 bits = le32(data + 1);
        if ((bits >> 29) != 0)
            return {};
        width = qint64(bits & Vp8MaxSide) + 1;
        height = qint64((bits >> 14) & Vp8MaxSide) + 1;
    } else {
        return {};
    }
    if (width <= 0 || height <= 0)
        return {};

    PictureHeader header;
    header.format = PictureFormat::WebP;
    header.size = QSize(int(width), int(height));
    header.minimumBytes = riffBytes;
    header.animated = animated;
    // An extended file that says it holds EXIF data (which tells how the picture is turned) has
    // it in a chunk of its own, after the picture's.
    if (std::memcmp(fourcc, "VP8X", 4) == 0 && (data[0] & ExifFlag) != 0) {
        qint64 at = RiffFrame;
        uchar chunk[ChunkFrame];
        for (int i = 0; i < MostChunks && at + ChunkFrame <= riffBytes && bytes.read(at, chunk, ChunkFrame); ++i) {
            const qint64 length = le32(chunk + 4);
            if (std::memcmp(chunk, "EXIF", 4) == 0) {
                header.exifOffset = at + ChunkFrame;
                header.exifBytes = length;
                break;
            }
            at += ChunkFrame + length + (length & 1); // chunks are padded to an even length
        }
    }
    return header;
}

} // namespace vk
