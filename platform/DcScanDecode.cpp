// SPDX-License-Identifier: MIT
#include "platform/DcScanDecode.h"

#include "platform/ContentBytes.h"
#include "platform/JpegDcScans.h"
#include "platform/JpegHeader.h"
#include "platform/StrictJpegDecoder.h"

#include <QIODevice>
#include <QtMath>

namespace vk {

namespace {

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
    return estimatedDecodeBytes(fromDcScans, pixels) + fileBytes;
}

std::optional<QImage> decodeFromDcScans(QIODevice& device, const PictureHeader& header, QSize pixels)
{
    if (!readWhole(header, pixels, device.size()))
        return std::nullopt;
    const qint64 start = device.pos();
    JpegDcScans scans;
    {
        const QByteArray file = device.read(device.size() - start);
        if (file.size() != device.size() - start)
            return QImage();
        scans = filterJpegDcScans(file);
    }
    if (scans.outcome == JpegDcScans::Outcome::Unsuitable) {
        device.seek(start);
        return std::nullopt;
    }
    if (scans.outcome == JpegDcScans::Outcome::Damaged)
        return QImage();
    QImage image = decodeJpegEighthStrictly(scans.stream, header.size);
    if (!image.isNull() && image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace vk
