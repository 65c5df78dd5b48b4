// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

namespace vk {

// Qt's smooth scaling splits a source of this many pixels or more over the threads of Qt's
// global pool and waits for them; below it, it scales on the calling thread.
constexpr qsizetype QtSplitsScalingFrom = qsizetype(2) << 16;

// `image` stretched to exactly `size` with smooth filtering, all of it on the calling thread, so
// that a worker decoding a page takes no threads of the host's global pool. Below Qt's threshold
// this is Qt's own smooth scaling, pixel for pixel; above it, what shrinks is each target pixel's
// exact area average (RowShrinker), which differs from Qt's fixed-point averages by rounding only,
// and what then still has to grow is grown by Qt from the smaller picture. Averaged in 32 bits,
// with premultiplied alpha where the picture has alpha, and given back in the picture's own
// format, as Qt's smooth scaling does.
QImage scaledInThisThread(const QImage& image, QSize size);

} // namespace vk
