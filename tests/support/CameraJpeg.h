// SPDX-License-Identifier: MIT
// JPEG files as cameras write them: an EXIF block after the start of the file holding the
// orientation, the recorded pixel size and a small JPEG thumbnail. Header-only, so the
// benchmarks and the fuzz seed maker use the same writer as the tests.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QtEndian>

namespace vk::test {

struct CameraExif {
    int orientation = 0;   // 0: no orientation entry
    QSize recordedSize;    // the pixel size entries; empty: the picture's own (cameraJpeg)
    bool recordSize = true; // false: no pixel size entries
    QByteArray thumbnail;  // JPEG data of the second directory; empty: no second directory
    bool bigEndian = false;
};

// A picture encoded as JPEG, sequential or progressive.
inline QByteArray jpegOf(const QImage& image, int quality = 85, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

namespace camera_detail {

class TiffWriter {
public:
    explicit TiffWriter(bool bigEndian) : m_bigEndian(bigEndian) {}

    void u16(QByteArray& out, quint16 v) const { put(out, v); }
    void u32(QByteArray& out, quint32 v) const { put(out, v); }

    struct Entry {
        quint16 tag;
        quint16 type; // 3 SHORT, 4 LONG
        quint32 value;
    };
    // A directory at the end of `out`: its entries, each holding one number, and the offset
    // of the next directory.
    void directory(QByteArray& out, const QList<Entry>& entries, quint32 next) const
    {
        u16(out, quint16(entries.size()));
        for (const Entry& e : entries) {
            u16(out, e.tag);
            u16(out, e.type);
            u32(out, 1);
            if (e.type == 3) {
                u16(out, quint16(e.value));
                u16(out, 0);
            } else {
                u32(out, e.value);
            }
        }
        u32(out, next);
    }

private:
    template <typename Number> void put(QByteArray& out, Number v) const
    {
        char b[sizeof v];
        if (m_bigEndian)
            qToBigEndian(v, b);
        else
            qToLittleEndian(v, b);
        out.append(b, qsizetype(sizeof v));
    }

    bool m_bigEndian;
};

} // namespace camera_detail

// The TIFF data of an EXIF block: first directory (orientation, pointer to the EXIF directory),
// EXIF directory (pixel size), second directory (the thumbnail's offset and length), thumbnail.
inline QByteArray exifBlock(const CameraExif& exif)
{
    using camera_detail::TiffWriter;
    const TiffWriter w(exif.bigEndian);
    QByteArray out = exif.bigEndian ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4);
    w.u32(out, 8);

    QList<TiffWriter::Entry> first;
    if (exif.orientation > 0)
        first.append({0x0112, 3, quint32(exif.orientation)});
    const bool recorded = exif.recordSize && !exif.recordedSize.isEmpty();
    const quint32 firstSize = quint32(2 + 12 * (first.size() + (recorded ? 1 : 0)) + 4);
    const quint32 exifAt = 8 + firstSize;
    const quint32 exifSize = recorded ? 2 + 12 * 2 + 4 : 0;
    const quint32 secondAt = exifAt + exifSize;
    const quint32 secondSize = 2 + 12 * 3 + 4;
    const quint32 thumbnailAt = secondAt + secondSize;
    if (recorded)
        first.append({0x8769, 4, exifAt});
    w.directory(out, first, exif.thumbnail.isEmpty() ? 0 : secondAt);
    if (recorded)
        w.directory(out,
                    {{0xA002, 4, quint32(exif.recordedSize.width())}, {0xA003, 4, quint32(exif.recordedSize.height())}},
                    0);
    if (!exif.thumbnail.isEmpty()) {
        w.directory(out, {{0x0103, 3, 6}, {0x0201, 4, thumbnailAt}, {0x0202, 4, quint32(exif.thumbnail.size())}}, 0);
        out.append(exif.thumbnail);
    }
    return out;
}

// The JPEG with an APP1 segment of this EXIF data put right after its start marker.
inline QByteArray withExifSegment(const QByteArray& jpeg, const QByteArray& tiff)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A little-endian camera file made by cameraJpeg whose thumbnail length entry says `length`
// instead: that entry is the last number before the next-directory offset, which the thumbnail
// follows.
inline QByteArray withThumbnailLength(QByteArray file, const QByteArray& thumbnail, quint32 length)
{
    const qsizetype at = file.indexOf(thumbnail) - 8;
    char bytes[4];
    qToLittleEndian(length, bytes);
    file.replace(at, 4, bytes, 4);
    return file;
}

// The JPEG with an EXIF block that holds the orientation alone.
inline QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    CameraExif exif;
    exif.orientation = orientation;
    exif.recordSize = false;
    exif.bigEndian = true;
    return withExifSegment(jpeg, exifBlock(exif));
}

// A camera's file: `picture` (as stored, before orientation) with `thumbnail` stored in its EXIF
// block, which records the picture's size unless `exif` says otherwise.
inline QByteArray cameraJpeg(const QImage& picture, const QImage& thumbnail, CameraExif exif = {},
                             bool progressive = false, int quality = 85)
{
    if (exif.thumbnail.isEmpty() && !thumbnail.isNull())
        exif.thumbnail = jpegOf(thumbnail, 80);
    if (exif.recordedSize.isEmpty())
        exif.recordedSize = picture.size();
    return withExifSegment(jpegOf(picture, quality, progressive), exifBlock(exif));
}

} // namespace vk::test
