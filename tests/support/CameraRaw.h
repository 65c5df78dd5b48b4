// SPDX-License-Identifier: MIT
// Camera raw files as small as LibRaw still reads: a DNG (a TIFF of its own kind) whose first
// directory is the JPEG preview the camera made and whose one sub-directory holds the sensor's
// data, uncompressed, in a 2x2 colour filter pattern. Header-only, so the benchmarks and the
// fuzz seed maker use the same writer as the tests.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QtEndian>

namespace vk::test {

struct CameraRaw {
    QByteArray preview;      // JPEG data of the first directory; empty: that directory has no data
    QSize previewSize;       // what the directory declares of it
    int orientation = 1;     // the TIFF orientation entry
    qint64 previewLengthExtra = 0; // added to the preview's declared length (past the file's end)
    QSize sensorSize {64, 48}; // LibRaw takes no sensor smaller than 22 pixels a side
    // Bytes of sensor data written; -1: what the sensor's size needs (16 bits a pixel).
    qint64 sensorDataBytes = -1;
};

namespace raw_detail {

// Types of TIFF entries.
constexpr quint16 Byte = 1;
constexpr quint16 Ascii = 2;
constexpr quint16 Short = 3;
constexpr quint16 Long = 4;

struct Entry {
    quint16 tag;
    quint16 type;
    QByteArray values; // little-endian, as stored
    quint32 count;
};

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline Entry shorts(quint16 tag, const QList<quint16>& values)
{
    QByteArray bytes;
    for (quint16 v : values)
        bytes += le16(v);
    return {tag, Short, bytes, quint32(values.size())};
}
inline Entry longOf(quint16 tag, quint32 value) { return {tag, Long, le32(value), 1}; }
inline Entry bytesOf(quint16 tag, const QByteArray& values) { return {tag, Byte, values, quint32(values.size())}; }
inline Entry text(quint16 tag, const char* value)
{
    const QByteArray bytes = QByteArray(value) + '\0';
    return {tag, Ascii, bytes, quint32(bytes.size())};
}

// A directory placed at `at` in the file, with the values that do not fit an entry after it:
// its bytes, which end where the next block may start.
inline QByteArray directory(QList<Entry> entries, quint32 at, quint32 next)
{
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    const quint32 valuesAt = at + 2 + quint32(entries.size()) * 12 + 4;
    QByteArray head = le16(quint16(entries.size()));
    QByteArray values;
    for (const Entry& e : entries) {
        head += le16(e.tag) + le16(e.type) + le32(e.count);
        if (e.values.size() <= 4) {
            head += e.values + QByteArray(4 - e.values.size(), '\0');
        } else {
            head += le32(valuesAt + quint32(values.size()));
            values += e.values;
            if (values.size() % 2)
                values += '\0';
        }
    }
    return head + le32(next) + values;
}

} // namespace raw_detail

// The DNG file `raw` describes.
inline QByteArray cameraRaw(const CameraRaw& raw)
{
    using namespace raw_detail;
    // The sensor's directory first, after the file header, then its data, then the preview's
    // directory (the file's first) and the preview.
    constexpr quint32 SensorDirectoryAt = 8;
    const QSize sensor = raw.sensorSize;
    const quint32 sensorBytes = quint32(qint64(sensor.width()) * sensor.height() * 2);
    const qint64 written = raw.sensorDataBytes < 0 ? qint64(sensorBytes) : raw.sensorDataBytes;
    auto sensorDirectory = [&](quint32 dataAt) {
        return directory({longOf(0xFE, 0), longOf(0x100, quint32(sensor.width())), longOf(0x101, quint32(sensor.height())),
                          shorts(0x102, {16}), shorts(0x103, {1}), shorts(0x106, {32803}), longOf(0x111, dataAt),
                          shorts(0x115, {1}), longOf(0x116, quint32(sensor.height())), longOf(0x117, sensorBytes),
                          shorts(0x828D, {2, 2}), bytesOf(0x828E, QByteArray("\0\1\1\2", 4))},
                         SensorDirectoryAt, 0);
    };
    const quint32 sensorDataAt = SensorDirectoryAt + quint32(sensorDirectory(0).size());
    QByteArray file = QByteArray("II*\0", 4) + le32(0); // the first directory's offset, set below
    file += sensorDirectory(sensorDataAt);
    // A gradient, so that no decoder takes the data for empty.
    for (qint64 i = 0; i < written / 2; ++i)
        file += le16(quint16(((i % sensor.width()) * 997 + (i / sensor.width()) * 131) & 0x0FFF));
    const quint32 previewDirectoryAt = quint32(file.size());
    auto previewDirectory = [&](quint32 previewAt) {
        return directory({longOf(0xFE, 1), longOf(0x100, quint32(raw.previewSize.width())),
                          longOf(0x101, quint32(raw.previewSize.height())), shorts(0x102, {8, 8, 8}), shorts(0x103, {7}),
                          shorts(0x106, {6}), text(0x10F, "Vuekit"), text(0x110, "Test camera"), longOf(0x111, previewAt),
                          shorts(0x112, {quint16(raw.orientation)}), shorts(0x115, {3}),
                          longOf(0x116, quint32(raw.previewSize.height())),
                          longOf(0x117, quint32(raw.preview.size() + raw.previewLengthExtra)),
                          longOf(0x14A, SensorDirectoryAt), bytesOf(0xC612, QByteArray("\1\4\0\0", 4)),
                          text(0xC614, "Vuekit Test camera")},
                         previewDirectoryAt, 0);
    };
    const quint32 previewAt = previewDirectoryAt + quint32(previewDirectory(0).size());
    file += previewDirectory(previewAt);
    file += raw.preview;
    qToLittleEndian(previewDirectoryAt, file.data() + 4);
    return file;
}

} // namespace vk::test
