// SPDX-License-Identifier: MIT
#include "platform/ThreadScaling.h"

#include "platform/RowShrinker.h"

namespace vk {

namespace {
// Small enough that the C library serves it from its pools.
constexpr qsizetype ConvertedBandBytes = qsizetype(64) << 10;
} // namespace

QImage scaledInThisThread(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    if (image.size() == size)
        return image;
    if (qsizetype(image.width()) * image.height() < QtSplitsScalingFrom)
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    RowShrinker shrinker(image.size(), size.boundedTo(image.size()), format);
    if (image.format() == format) {
        for (int y = 0; y < image.height(); ++y)
            shrinker.addRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)));
    } else {
        // Converted a band of rows at a time, as Qt converts the whole picture before it scales,
        // so that no copy of the whole picture is made.
        const int band = int(qMax<qsizetype>(1, ConvertedBandBytes / (qsizetype(image.width()) * 4)));
        for (int top = 0; top < image.height(); top += band) {
            const QImage rows = image.copy(0, top, image.width(), qMin(band, image.height() - top)).convertToFormat(format);
            if (rows.isNull())
                return {};
            for (int y = 0; y < rows.height(); ++y)
                shrinker.addRow(reinterpret_cast<const QRgb*>(rows.constScanLine(y)));
        }
    }
    QImage scaled = shrinker.result();
    // Grows along one side only (a long strip), from a picture no larger than the result.
    if (!scaled.isNull() && scaled.size() != size)
        scaled = scaled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Qt's smooth scaling gives back the picture's own format, palette pictures included.
    return scaled.format() == image.format() ? scaled : scaled.convertToFormat(image.format());
}

} // namespace vk
