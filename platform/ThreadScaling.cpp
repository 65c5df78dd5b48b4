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
    const QImage shrunk = shrinker.result();
    if (shrunk.isNull() || shrunk.size() == size)
        return shrunk;
    // Grows along one side only (a long strip), from a picture no larger than the result.
    return shrunk.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace vk
