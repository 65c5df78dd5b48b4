// SPDX-License-Identifier: MIT
#include "platform/RawPreview.h"

#include "platform/ContentBytes.h"
#include "platform/EmbeddedThumbnail.h"
#include "platform/ScaledJpegDecoder.h"
#include "platform/StrictJpegDecoder.h"
#include "platform/ThreadScaling.h"

#include <QBuffer>
#include <QIODevice>

#include <cstdio>
#include <cstring>
#include <memory>

#include <libraw.h>

namespace vk {

namespace {

// The JPEG header of a preview lies within its first bytes: its markers, tables and EXIF block.
constexpr qint64 HeaderBytes = qint64(256) << 10;
// What scanf_one reads at most of a number written as text.
constexpr int TextNumberBytes = 32;
// Row groups for upsampling and colour conversion, generously, as for the JPEG path.
constexpr qint64 RowGroupRows = 96;

// LibRaw reads the file through this, from the device alone, never past its end.
class DeviceStream : public LibRaw_abstract_datastream {
public:
    explicit DeviceStream(QIODevice& device) : m_device(device) {}

    int valid() override { return m_device.isReadable() ? 1 : 0; }
    // As fread: the items read, a part of one counting as one.
    int read(void* data, size_t itemBytes, size_t count) override
    {
        if (itemBytes == 0 || count == 0)
            return 0;
        const qint64 left = qMax<qint64>(0, size() - tell());
        const qint64 wanted = count > size_t(left) / itemBytes ? left : qint64(count * itemBytes);
        const qint64 got = m_device.read(static_cast<char*>(data), wanted);
        return got <= 0 ? 0 : int((got + qint64(itemBytes) - 1) / qint64(itemBytes));
    }
    int seek(INT64 offset, int whence) override
    {
        qint64 at = offset;
        if (whence == SEEK_CUR)
            at = tell() + offset;
        else if (whence == SEEK_END)
            at = size() + offset;
        m_device.seek(qBound<qint64>(0, at, size()));
        return 0;
    }
    INT64 tell() override { return m_device.pos(); }
    INT64 size() override { return m_device.size(); }
    int get_char() override
    {
        char c = 0;
        return m_device.getChar(&c) ? int(uchar(c)) : -1;
    }
    char* gets(char* text, int capacity) override
    {
        if (capacity <= 0 || eof())
            return nullptr;
        int n = 0;
        char c = 0;
        while (n < capacity - 1 && m_device.getChar(&c)) {
            text[n++] = c;
            if (c == '\n')
                break;
        }
        text[n] = '\0';
        return n > 0 ? text : nullptr;
    }
    int scanf_one(const char* format, void* value) override
    {
        const qint64 at = tell();
        char text[TextNumberBytes + 1] = {};
        const qint64 got = m_device.read(text, TextNumberBytes);
        if (got <= 0)
            return -1;
        text[got] = '\0';
        int used = 0;
        // The caller's format reads one number; %n says how far it read.
        const QByteArray counted = QByteArray(format) + "%n";
        const int result = std::sscanf(text, counted.constData(), value, &used);
        seek(at + (result > 0 ? used : 0), SEEK_SET);
        return result;
    }
    int eof() override { return tell() >= size() ? 1 : 0; }
    void* make_jas_stream() override { return nullptr; }

private:
    QIODevice& m_device;
};

// LibRaw's orientation numbers (its "flip") as the EXIF orientation numbers they stand for.
int exifOrientationOfFlip(int flip)
{
    constexpr int Orientations[8] = {1, 2, 4, 3, 5, 8, 6, 7};
    return flip >= 0 && flip < 8 ? Orientations[flip] : 1;
}

QByteArray readAt(QIODevice& device, qint64 offset, qint64 length)
{
    if (!device.seek(offset))
        return {};
    return device.read(length);
}

} // namespace

QSize RawPreview::shownSize() const
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? jpeg.size.transposed() : jpeg.size;
}

RawPreview findRawPreview(QIODevice& device)
{
    if (!device.isReadable() || device.size() <= 0)
        return {};
    RawPreview preview;
    {
        // Large enough to live on the heap; it prints nothing of the damage it meets.
        const auto raw = std::make_unique<LibRaw>(LIBRAW_OPIONS_NO_MEMERR_CALLBACK | LIBRAW_OPIONS_NO_DATAERR_CALLBACK);
        DeviceStream stream(device);
        if (raw->open_datastream(&stream) != LIBRAW_SUCCESS)
            return {};
        preview.offset = raw->get_internal_data_pointer()->internal_data.toffset;
        preview.length = raw->imgdata.thumbnail.tlength;
        preview.transformation = exifTransformation(exifOrientationOfFlip(raw->imgdata.sizes.flip));
        raw->recycle();
    }
    if (preview.offset <= 0 || preview.length <= 0 || preview.offset > device.size() - preview.length)
        return {};
    QByteArray start = readAt(device, preview.offset, qMin(preview.length, HeaderBytes));
    QBuffer content(&start);
    content.open(QIODevice::ReadOnly);
    preview.jpeg = readPictureHeader(content);
    if (preview.jpeg.format != PictureFormat::Jpeg || !preview.jpeg.valid() || preview.jpeg.minimumBytes > preview.length)
        return {};
    return preview;
}

qint64 rawPreviewDecodeBytes(const RawPreview& preview, QSize pixels)
{
    if (!preview.exists())
        return 0;
    if (pixels.isEmpty())
        pixels = preview.jpeg.size;
    // Decoded whole at libjpeg's scale, with every coefficient held when it is progressive.
    const QSize decoded = ScaledJpegDecoder::decodedSize(preview.jpeg.size, pixels);
    const qint64 decodedBytes = saturatingProduct(qint64(decoded.width()) * decoded.height(), 4);
    const qint64 rows = (qint64(decoded.width()) + 64) * 4 * RowGroupRows;
    const qint64 coefficients = preview.jpeg.progressive ? preview.jpeg.coefficientBytes : 0;
    // The stretched result, and a second copy while it is turned.
    const qint64 result = saturatingProduct(qint64(pixels.width()) * pixels.height(), 8);
    return saturatingSum(saturatingSum(preview.length, coefficients),
                         saturatingSum(saturatingSum(decodedBytes, rows), result));
}

QImage decodeRawPreview(QIODevice& device, const RawPreview& preview, QSize pixels)
{
    if (!preview.exists() || pixels.isEmpty())
        return {};
    const QSize stored = preview.transformation.testFlag(QImageIOHandler::TransformationRotate90) ? pixels.transposed()
                                                                                                : pixels;
    if (rawPreviewDecodeBytes(preview, stored) > PictureDecodeLimitBytes)
        return {};
    const QByteArray bytes = readAt(device, preview.offset, preview.length);
    if (bytes.size() != preview.length)
        return {};
    const QImage image = decodeJpegStrictly(bytes, preview.jpeg.size, stored);
    if (image.isNull())
        return {};
    return transformed(scaledInThisThread(image, stored), preview.transformation);
}

} // namespace vk
