// SPDX-License-Identifier: MIT
#include "platform/PngHeader.h"

#include "platform/ContentBytes.h"

namespace vk {

namespace {

constexpr uchar Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int SignatureBytes = 8;
// Length, type and CRC around each chunk's data.
constexpr qint64 ChunkFrame = 12;
constexpr quint32 IhdrBytes = 13;
// No chunk may declare more (the format's own limit).
constexpr quint32 LongestChunk = 0x7FFFFFFF;
// The signature, IHDR, one IDAT of at least a byte, and IEND.
constexpr qint64 SmallestPng = SignatureBytes + (ChunkFrame + IhdrBytes) + (ChunkFrame + 1) + ChunkFrame;

// The chunks before the picture data that are looked through for EXIF data, at most.
constexpr int MostChunksBeforeData = 64;

bool hasSignature(ContentBytes& bytes)
{
    uchar magic[SignatureBytes];
    return bytes.read(0, magic, SignatureBytes) && std::memcmp(magic, Signature, SignatureBytes) == 0;
}

// Whether the bit depth is one the colour type allows.
bool depthFits(int colourType, int depth)
{
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16; // grey
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;               // palette
    case 2:                                                                           // RGB
    case 4:                                                                           // grey and alpha
    case 6: return depth == 8 || depth == 16;                                         // RGBA
    default: return false;
    }
}

} // namespace

PictureHeader readPngHeader(ContentBytes& bytes)
{
    uchar ihdr[8 + IhdrBytes];
    if (!hasSignature(bytes) || !bytes.read(SignatureBytes, ihdr, int(sizeof ihdr)))
        return {};
    if (be32(ihdr) != IhdrBytes || std::memcmp(ihdr + 4, "IHDR", 4) != 0)
        return {};
    const quint32 width = be32(ihdr + 8);
    const quint32 height = be32(ihdr + 12);
    const int depth = ihdr[16];
    const int colourType = ihdr[17];
    if (width == 0 || height == 0 || width > LongestChunk || height > LongestChunk || !depthFits(colourType, depth))
        return {};
    // Compression and filter method 0 are the only ones there are; interlacing none or Adam7.
    if (ihdr[18] != 0 || ihdr[19] != 0 || ihdr[20] > 1)
        return {};
    PictureHeader header;
    header.format = PictureFormat::Png;
    header.size = QSize(int(width), int(height));
    header.minimumBytes = SmallestPng;
    header.indexed = colourType == 3;
    header.deep = depth == 16;
    // An eXIf chunk before the picture data says how the picture is turned.
    qint64 at = SignatureBytes + ChunkFrame + IhdrBytes;
    uchar frame[8];
    for (int i = 0; i < MostChunksBeforeData && bytes.read(at, frame, 8); ++i) {
        const quint32 length = be32(frame);
        if (length > LongestChunk || std::memcmp(frame + 4, "IDAT", 4) == 0 || std::memcmp(frame + 4, "IEND", 4) == 0)
            break;
        if (std::memcmp(frame + 4, "eXIf", 4) == 0) {
            header.exifOffset = at + 8;
            header.exifBytes = length;
            break;
        }
        at += ChunkFrame + qint64(length);
    }
    return header;
}

qint64 pngChunksEnd(ContentBytes& bytes, qint64 size)
{
    if (!hasSignature(bytes))
        return -1;
    qint64 at = SignatureBytes;
    uchar frame[8];
    while (size - at >= ChunkFrame && bytes.read(at, frame, 8)) {
        const quint32 length = be32(frame);
        if (length > LongestChunk || qint64(length) > size - at - ChunkFrame)
            return -1;
        at += ChunkFrame + qint64(length);
        if (std::memcmp(frame + 4, "IEND", 4) == 0)
            return length == 0 ? at : -1;
    }
    return -1;
}

} // namespace vk
