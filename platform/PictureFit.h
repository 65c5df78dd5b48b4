// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

namespace vk {

// How a picture is drawn into a box: stretched over all of it, or with its shape kept, as large
// as fits and centred.
enum class PictureFit { Stretch, KeepAspectRatio };

struct ThumbnailSettings;
// The fit a host chose for the control's pictures.
PictureFit pictureFitFor(const ThumbnailSettings& settings);

// The pixels a picture of `picture`'s shape takes in `box`: all of the box when stretched, else
// the largest size of the picture's shape inside it (never less than a pixel a side).
QSize fittedPixels(QSize picture, QSize box, PictureFit fit);

// `size` centred in `area`.
QRect centredIn(QSize size, const QRect& area);

} // namespace vk
