// SPDX-License-Identifier: MIT
#include "platform/DcScanDecode.h"

#include "platform/ContentBytes.h"
#include "platform/DecodeCancellation.h"
#include "platform/JpegDcScans.h"
#include "platform/JpegHeader.h"
#include "platform/RecycledBlock.h"
#include "platform/ScaledJpegDecoder.h"
#include "platform/StrictJpegDecoder.h"
#include "platform/ThreadScaling.h"

#include <QIODevice>
#include <QtMath>

namespace vk {

namespace {

// The blocks a file and its scans are read into are multiples of this.
constexpr size_t BlockGranule = size_t(1) << 20;

// Qt's reader asks libjpeg for the smallest scale M/8 that still covers the target.
int qtScaleNumerator(QSize size, QSize target)
{
    const double factor = qMin(double(size.width()) / target.width(), double(size.height()) / target.height());
    return qBound(1, qCeil(8 / factor), 8);
}

} // namespace

bool decodesFromDcScans(const PictureHeader& header, QSize pixels)
{
    return header.format == PictureFormat::Jpeg && header.progressive && !pixels.isEmpty()
        && qtScaleNumerator(header.size, pixels) == 1;
}

namespace {

// A file larger than its own coefficients holds more than pictures: it is decoded as it streams.
bool readWhole(const PictureHeader& header, QSize pixels, qint64 fileBytes)
{
    return decodesFromDcScans(header, pixels) && fileBytes <= header.coefficientBytes;
}

} // namespace

qint64 dcScanCoefficientBytes(QIODevice& device)
{
    ContentBytes bytes(device);
    qint64 coefficients = 0;
    readJpegHeader(bytes, &coefficients);
    return coefficients;
}

qint64 dcScanDecodeBytes(const PictureHeader& header, qint64 coefficientBytes, QSize pixels, qint64 fileBytes)
{
    if (!readWhole(header, pixels, fileBytes))
        return -1;
    PictureHeader fromDcScans = header;
    fromDcScans.coefficientBytes = coefficientBytes;
    // The picture at 1/8 is held whole before it is stretched, where a decode of the whole file
    // would hand its rows one at a time to the averaging.
    const QSize eighth = ScaledJpegDecoder::decodedSize(header.size, pixels);
    const bool streamed = header.components != 4 && ScaledJpegDecoder::streamsRows(header.size, pixels);
    const qint64 held = streamed ? qint64(eighth.width()) * eighth.height() * 4 : 0;
    return estimatedDecodeBytes(fromDcScans, pixels) + held + fileBytes;
}

std::optional<QImage> decodeFromDcScans(QIODevice& device, const PictureHeader& header, QSize pixels)
{
    if (!readWhole(header, pixels, device.size()))
        return std::nullopt;
    const qint64 start = device.pos();
    // The file and the scans kept of it are read and copied into recycled pages, so that a
    // page of photos does so into the same warm pages instead of fresh ones of the heap.
    const qint64 length = device.size() - start;
    JpegDcScans scans;
    const RecycledBlock stream(size_t(filteredCapacity(length)), BlockGranule);
    {
        const RecycledBlock file(size_t(length), BlockGranule);
        if (!file.data() || !stream.data() || device.read(file.data(), length) != length)
            return QImage();
        scans = filterJpegDcScans(QByteArrayView(file.data(), length), stream.data(), qsizetype(stream.size()));
    }
    if (scans.outcome == JpegDcScans::Outcome::Unsuitable) {
        device.seek(start);
        return std::nullopt;
    }
    if (scans.outcome == JpegDcScans::Outcome::Damaged || DecodeCancellation::requested())
        return QImage();
    // Stretched on this thread as a decode of the whole file is, so both give the same pixels.
    const QImage image = decodeJpegEighthStrictly(scans.stream, header.size);
    if (image.isNull())
        return image;
    // Its pixels are lent from recycled pages: a cell of the same size gets a copy of its own.
    QImage cell = scaledInThisThread(image, pixels);
    return cell.constBits() == image.constBits() ? image.copy() : cell;
}

} // namespace vk
