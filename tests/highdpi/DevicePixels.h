// SPDX-License-Identifier: MIT
// What the dense-screen tests check: the screen's pixel ratio as the test run asked for it, a
// picture that only survives being drawn pixel for pixel, and bitmaps enlarged by whole pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace vk::test {

// The device pixel ratio this run was started with (QT_SCALE_FACTOR, 1 without it). Read from
// the environment, not from Qt, so a screen that ignored the factor fails the tests.
inline qreal requestedRatio()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

inline QSize devicePixels(QSize logical) { return logical * requestedRatio(); }

// Black and white pixels in turn across and down: any smoothing, shrinking or enlarging on the
// way to the screen turns it grey.
inline QImage checkerboard(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return image;
}

// Writes a checkerboard of `size` as a BMP file (kept exactly, unlike a JPEG).
inline void writeCheckerboard(const QString& path, QSize size)
{
    ASSERT_TRUE(checkerboard(size).save(path, "BMP")) << qPrintable(path);
}

// `image` holds the checkerboard pixel for pixel within `area` (its origin at the board's).
inline ::testing::AssertionResult showsCheckerboard(const QImage& image, const QRect& area)
{
    const QImage board = checkerboard(area.size());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb shown = image.pixel(area.x() + x, area.y() + y) & RGB_MASK;
            if (shown != (board.pixel(x, y) & RGB_MASK))
                return ::testing::AssertionFailure()
                       << "pixel " << area.x() + x << "," << area.y() + y << " is #"
                       << QString::number(shown, 16).toStdString() << ": the picture was scaled on its way";
        }
    }
    return ::testing::AssertionSuccess();
}

// Somewhere in `screen`, every opaque pixel of `bitmap` is a square of `factor` x `factor`
// device pixels of its colour, with its squares on a grid of whole logical pixels.
inline ::testing::AssertionResult showsEnlarged(const QImage& screen, const QImage& bitmap, int factor)
{
    const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QSize drawn = source.size() * factor;
    const auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb want = source.pixel(x / factor, y / factor);
                if (qAlpha(want) == 255 && (screen.pixel(left + x, top + y) & RGB_MASK) != (want & RGB_MASK))
                    return false;
            }
        }
        return true;
    };
    for (int top = 0; top + drawn.height() <= screen.height(); top += factor) {
        for (int left = 0; left + drawn.width() <= screen.width(); left += factor) {
            if (matchesAt(left, top))
                return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the " << source.width() << " x " << source.height()
                                         << " bitmap is nowhere drawn at " << factor << " device pixels a pixel";
}

} // namespace vk::test
