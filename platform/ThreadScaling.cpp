// SPDX-License-Identifier: MIT
#include "platform/ThreadScaling.h"

#include "platform/RowShrinker.h"

namespace vk {

QImage scaledInThisThread(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    if (image.size() == size)
        return image;
    if (qsizetype(image.width()) * image.height() < QtSplitsScalingFrom)
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage source = image.convertToFormat(format);
    if (source.isNull())
        return {};
    RowShrinker shrinker(source.size(), size.boundedTo(source.size()), format);
    for (int y = 0; y < source.height(); ++y)
        shrinker.addRow(reinterpret_cast<const QRgb*>(source.constScanLine(y)));
    QImage scaled = shrinker.result();
    // Grows along one side only (a long strip), from a picture no larger than the result.
    if (!scaled.isNull() && scaled.size() != size)
        scaled = scaled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Qt's smooth scaling gives back the picture's own format, palette pictures included.
    return scaled.format() == image.format() ? scaled : scaled.convertToFormat(image.format());
}

} // namespace vk
