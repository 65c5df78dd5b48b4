// SPDX-License-Identifier: MIT
#include "platform/TiffHeader.h"

#include "platform/ContentBytes.h"

namespace vk {

namespace {

constexpr int FileHeaderBytes = 8;
constexpr int EntryBytes = 12;
// More entries than any writer gives one directory: content that declares more is refused
// rather than walked.
constexpr int MostEntries = 1024;

constexpr quint16 ImageWidth = 256;
constexpr quint16 ImageLength = 257;
constexpr quint16 BitsPerSample = 258;
constexpr quint16 TypeShort = 3;
constexpr quint16 TypeLong = 4;

struct ByteOrder {
    bool little = true;
    quint16 u16(const uchar* p) const { return little ? le16(p) : be16(p); }
    quint32 u32(const uchar* p) const { return little ? le32(p) : be32(p); }
};

} // namespace

PictureHeader readTiffHeader(ContentBytes& bytes)
{
    uchar head[FileHeaderBytes];
    if (!bytes.read(0, head, FileHeaderBytes))
        return {};
    ByteOrder order;
    if (std::memcmp(head, "II*\0", 4) == 0)
        order.little = true;
    else if (std::memcmp(head, "MM\0*", 4) == 0)
        order.little = false;
    else
        return {};
    const qint64 directory = order.u32(head + 4);
    uchar countBytes[2];
    if (directory < FileHeaderBytes || !bytes.read(directory, countBytes, 2))
        return {};
    const int entries = order.u16(countBytes);
    if (entries == 0 || entries > MostEntries)
        return {};

    qint64 width = 0;
    qint64 height = 0;
    int bits = 1; // what a picture without the tag has
    for (int i = 0; i < entries; ++i) {
        uchar entry[EntryBytes];
        if (!bytes.read(directory + 2 + qint64(i) * EntryBytes, entry, EntryBytes))
            return {};
        const quint16 tag = order.u16(entry);
        const quint16 type = order.u16(entry + 2);
        const quint32 count = order.u32(entry + 4);
        // A short stands in the first two bytes of the value field, a long fills it.
        const qint64 value = type == TypeShort ? order.u16(entry + 8) : type == TypeLong ? order.u32(entry + 8) : -1;
        if (tag == ImageWidth || tag == ImageLength) {
            if (count != 1 || value <= 0)
                return {};
            (tag == ImageWidth ? width : height) = value;
        } else if (tag == BitsPerSample && type == TypeShort && count >= 1) {
            // One value a sample; more than two stand elsewhere, and the first says enough.
            uchar first[2];
            if (count <= 2)
                bits = int(value);
            else if (bytes.read(order.u32(entry + 8), first, 2))
                bits = order.u16(first);
            else
                return {};
        }
    }
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return {};

    PictureHeader header;
    header.format = PictureFormat::Tiff;
    header.size = QSize(int(width), int(height));
    // The directory and the offset of the next one after it.
    header.minimumBytes = directory + 2 + qint64(entries) * EntryBytes + 4;
    header.deep = bits > 8;
    return header;
}

} // namespace vk
