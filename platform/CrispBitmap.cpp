// SPDX-License-Identifier: MIT
#include "platform/CrispBitmap.h"

#include <cmath>

namespace vk {

namespace {
// Screens beyond four device pixels per logical pixel are not made; QIcon smooths the largest
// enlargement down or up for those.
constexpr int LargestIconFactor = 4;
} // namespace

int wholePixelFactor(qreal devicePixelRatio)
{
    return std::max(1, int(std::lround(devicePixelRatio)));
}

QPixmap crispPixmap(const QPixmap& bitmap, qreal devicePixelRatio)
{
    const int factor = wholePixelFactor(devicePixelRatio);
    if (bitmap.isNull() || factor == 1 || bitmap.devicePixelRatio() != 1.0)
        return bitmap;
    QPixmap enlarged = bitmap.scaled(bitmap.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(factor);
    return enlarged;
}

QIcon crispIcon(const QPixmap& bitmap)
{
    QIcon icon(bitmap);
    if (bitmap.isNull())
        return icon;
    for (int factor = 2; factor <= LargestIconFactor; ++factor)
        icon.addPixmap(crispPixmap(bitmap, factor));
    return icon;
}

} // namespace vk
