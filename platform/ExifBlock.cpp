// SPDX-License-Identifier: MIT
#include "platform/ExifBlock.h"

#include "platform/ContentBytes.h"

#include <climits>
#include <optional>

namespace vk {

namespace {

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ExifDirectoryTag = 0x8769;
constexpr quint16 PixelXDimensionTag = 0xA002;
constexpr quint16 PixelYDimensionTag = 0xA003;
constexpr quint16 CompressionTag = 0x0103;
constexpr quint16 ThumbnailOffsetTag = 0x0201;
constexpr quint16 ThumbnailLengthTag = 0x0202;
// The compression value of a thumbnail stored as JPEG data.
constexpr quint32 JpegCompression = 6;

constexpr quint16 ShortType = 3;
constexpr quint16 LongType = 4;
constexpr qint64 EntryBytes = 12;

class TiffReader {
public:
    TiffReader(const uchar* data, qint64 size) : m_data(data), m_size(size) {}

    // Reads the byte order and the first directory's offset.
    std::optional<quint32> header()
    {
        if (m_size < 8)
            return {};
        if (m_data[0] == 'I' && m_data[1] == 'I')
            m_littleEndian = true;
        else if (m_data[0] == 'M' && m_data[1] == 'M')
            m_littleEndian = false;
        else
            return {};
        if (u16(2) != 42)
            return {};
        return u32(4);
    }

    // A directory: its entry count and where its entries start, when all of them and the offset
    // of the next directory lie in the data.
    struct Directory {
        qint64 entries = 0;
        int count = 0;
        quint32 next = 0;
    };
    std::optional<Directory> directory(quint32 offset) const
    {
        if (!inside(offset, 2))
            return {};
        const int count = u16(offset);
        const qint64 entries = qint64(offset) + 2;
        if (!inside(entries, EntryBytes * count + 4))
            return {};
        return Directory{entries, count, u32(entries + EntryBytes * count)};
    }

    quint16 tag(const Directory& d, int i) const { return u16(d.entries + EntryBytes * i); }

    // An entry's value when it is one SHORT or LONG, which the entry then holds itself.
    std::optional<quint32> number(const Directory& d, int i) const
    {
        const qint64 at = d.entries + EntryBytes * i;
        const quint16 type = u16(at + 2);
        if (u32(at + 4) != 1)
            return {};
        if (type == ShortType)
            return u16(at + 8);
        if (type == LongType)
            return u32(at + 8);
        return {};
    }

    // The first entry with this tag that holds a single number.
    std::optional<quint32> find(const Directory& d, quint16 wanted) const
    {
        for (int i = 0; i < d.count; ++i) {
            if (tag(d, i) == wanted)
                return number(d, i);
        }
        return {};
    }

    bool inside(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }

private:
    quint16 u16(qint64 at) const { return m_littleEndian ? le16(m_data + at) : be16(m_data + at); }
    quint32 u32(qint64 at) const { return m_littleEndian ? le32(m_data + at) : be32(m_data + at); }

    const uchar* m_data;
    qint64 m_size;
    bool m_littleEndian = true;
};

} // namespace

ExifFacts readExifBlock(const uchar* data, qint64 size)
{
    ExifFacts facts;
    if (!data || size <= 0)
        return facts;
    TiffReader tiff(data, size);
    const std::optional<quint32> first = tiff.header();
    if (!first)
        return facts;
    const auto main = tiff.directory(*first);
    if (!main)
        return facts;

    if (const auto orientation = tiff.find(*main, OrientationTag); orientation && *orientation >= 1 && *orientation <= 8)
        facts.orientation = int(*orientation);

    if (const auto exifOffset = tiff.find(*main, ExifDirectoryTag)) {
        if (const auto exif = tiff.directory(*exifOffset)) {
            const auto width = tiff.find(*exif, PixelXDimensionTag);
            const auto height = tiff.find(*exif, PixelYDimensionTag);
            if (width && height && *width > 0 && *height > 0 && *width <= quint32(INT_MAX) && *height <= quint32(INT_MAX))
                facts.pixelSize = QSize(int(*width), int(*height));
        }
    }

    // The second directory describes the thumbnail; a pointer back to the first is no second one.
    if (main->next == 0 || main->next == *first)
        return facts;
    const auto second = tiff.directory(main->next);
    if (!second)
        return facts;
    if (const auto compression = tiff.find(*second, CompressionTag); compression && *compression != JpegCompression)
        return facts;
    const auto offset = tiff.find(*second, ThumbnailOffsetTag);
    const auto length = tiff.find(*second, ThumbnailLengthTag);
    if (offset && length && *length > 0 && tiff.inside(*offset, *length)) {
        facts.thumbnailOffset = *offset;
        facts.thumbnailLength = *length;
    }
    return facts;
}

} // namespace vk
