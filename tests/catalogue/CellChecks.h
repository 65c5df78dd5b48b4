// SPDX-License-Identifier: MIT
// What the page tests check in a painted cell, and the coloured pictures they paint.
#pragma once

#include "platform/ColourValue.h"
#include "platform/PictureBox.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vk::test {

// Five colours far apart, so a cell that shows a neighbour's picture cannot pass for its own.
inline const QColor Palette[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};

inline QColor colourOf(int index) { return Palette[index % 5]; }

inline QString nameOf(int index) { return QStringLiteral("pic%1.jpg").arg(index, 4, 10, QLatin1Char('0')); }

// JPEG keeps a solid colour to within a few levels.
inline bool near(QRgb actual, const QColor& expected)
{
    constexpr int Tolerance = 24;
    return std::abs(qRed(actual) - expected.red()) <= Tolerance && std::abs(qGreen(actual) - expected.green()) <= Tolerance
        && std::abs(qBlue(actual) - expected.blue()) <= Tolerance;
}

// The picture fills the whole cell: its corners and its centre all have the colour.
inline ::testing::AssertionResult filledWith(const PictureBox* cell, const QColor& colour)
{
    const QImage& s = cell->surface();
    const QPoint probes[] = {{0, 0}, {s.width() - 1, 0}, {0, s.height() - 1}, {s.width() - 1, s.height() - 1},
                             {s.width() / 2, s.height() / 2}};
    for (const QPoint& at : probes) {
        if (!near(s.pixel(at), colour))
            return ::testing::AssertionFailure() << "pixel " << at.x() << "," << at.y() << " is "
                                                 << QColor(s.pixel(at)).name().toStdString() << ", expected "
                                                 << colour.name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Nothing is drawn: every pixel is the cell's background.
inline ::testing::AssertionResult blank(const PictureBox* cell)
{
    const QImage& s = cell->surface();
    const QRgb back = colourFromValue(cell->BackColor(), cell->palette()).rgb();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != back)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is painted";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult emptyCell(const PictureBox* cell)
{
    if (!cell->Tag().isEmpty() || !cell->ToolTipText().isEmpty())
        return ::testing::AssertionFailure() << "tag '" << cell->Tag().toStdString() << "', tool tip '"
                                             << cell->ToolTipText().toStdString() << "'";
    return blank(cell);
}

} // namespace vk::test
