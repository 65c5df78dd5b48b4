// SPDX-License-Identifier: MIT
// What the picture targets ask of a picture that loaded: a size, a drawing at a cell's size that
// costs something (and, where asked, no more than the decode limit), and a drawing, if any, of
// exactly the cell's size. A broken promise ends the run as a finding.
#pragma once

#include "platform/Picture.h"

#include <QImage>
#include <QSize>

#include <cstdio>
#include <cstdlib>

namespace vk::fuzz {

inline const QSize Cell(64, 48);

inline void checkLoaded(const Picture& picture, bool withinDecodeLimit)
{
    const qint64 cost = picture.estimatedDecodeBytes(Cell);
    if (picture.size().isEmpty() || cost <= 0 || (withinDecodeLimit && cost > PictureDecodeLimitBytes)) {
        fprintf(stderr, "a loaded picture with nothing to draw, or too much\n");
        abort();
    }
}

inline void checkDrawn(const QImage& image, const char* from)
{
    if (!image.isNull() && image.size() != Cell) {
        fprintf(stderr, "drawn from the %s at %dx%d, not the cell's size\n", from, image.width(), image.height());
        abort();
    }
}

} // namespace vk::fuzz
