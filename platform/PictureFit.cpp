// SPDX-License-Identifier: MIT
#include "platform/PictureFit.h"

#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace vk {

// Turns a setting into a fit, scales a picture's size to a box by it and centres the result, in
// whole pixels.
PictureFit pictureFitFor(const ThumbnailSettings& settings)
{
    return settings.keepAspectRatio ? PictureFit::KeepAspectRatio : PictureFit::Stretch;
}

QSize fittedPixels(QSize picture, QSize box, PictureFit fit)
{
    // Past this test no side is below 1, which the divisions and clamps below rely on.
    if (fit == PictureFit::Stretch || picture.isEmpty() || box.isEmpty())
        return box;
    // Rounded, not truncated, so a picture of the box's own shape fills it exactly.
    const double scale = std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    const int width = std::clamp(int(std::lround(picture.width() * scale)), 1, box.width());
    // A 1000 x 1 picture in a 100 x 100 box scales by 0.1, so its height rounds to 0 and is raised
    // to 1.
    const int height = std::clamp(int(std::lround(picture.height() * scale)), 1, box.height());
    return QSize(width, height);
}

QRect centredIn(QSize size, const QRect& area)
{
    // An odd spare pixel goes right or below: 5 in 10 leaves 2 before and 3 after.
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace vk
