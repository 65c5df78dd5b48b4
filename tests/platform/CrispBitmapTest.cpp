// SPDX-License-Identifier: MIT
#include "platform/CrispBitmap.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace vk;

namespace {

// Every pixel another colour, so a pixel that lands in the wrong place or is mixed shows.
QPixmap distinctPixels(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // qRgb keeps the low eight bits of each channel, so in a 16-pixel row the red of column 15 is
    // 600 stored as 88. Multiples of 40 repeat only after 32 steps, so colours stay distinct up to
    // 32 x 32; a larger size would bring repeats.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 40, 255 - x * 20));
    return QPixmap::fromImage(image);
}

::testing::AssertionResult enlargedBy(const QImage& enlarged, const QImage& source, int factor)
{
    // Checked first, because with another size the division below could ask for source pixels that
    // do not exist.
    if (enlarged.size() != source.size() * factor)
        return ::testing::AssertionFailure() << "size " << enlarged.width() << " x " << enlarged.height();
    // Whole-number division leads each pixel back to its source: at factor 3, columns 3, 4 and 5
    // all read source column 1. The mask leaves alpha out, so only colour counts.
    for (int y = 0; y < enlarged.height(); ++y)
        for (int x = 0; x < enlarged.width(); ++x)
            if ((enlarged.pixel(x, y) & RGB_MASK) != (source.pixel(x / factor, y / factor) & RGB_MASK))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is not its source's";
    return ::testing::AssertionSuccess();
}

struct RatioCase {
    const char* name;
    qreal ratio;
    int factor;
};
// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const RatioCase& c, std::ostream* out) { *out << c.name; }

class CrispBitmap : public ::testing::TestWithParam<RatioCase> {};

TEST_P(CrispBitmap, EachPixelBecomesASquareOfWholeDevicePixelsAtItsLogicalSize)
{
    const RatioCase& c = GetParam();
    EXPECT_EQ(wholePixelFactor(c.ratio), c.factor);
    const QPixmap bitmap = distinctPixels({5, 3});
    const QPixmap crisp = crispPixmap(bitmap, c.ratio);
    // The pixmap carries the whole factor, not the screen's ratio: at 1.5 the 5 x 3 bitmap becomes
    // 10 x 6 pixels with ratio 2, which still measures 5 x 3.
    EXPECT_EQ(crisp.devicePixelRatio(), c.factor);
    EXPECT_EQ(crisp.deviceIndependentSize(), QSizeF(5, 3));
    EXPECT_TRUE(enlargedBy(crisp.toImage(), bitmap.toImage(), c.factor));
    if (c.factor == 1) {
        // Copies of a QPixmap share their cache key until one is changed, so equal keys mean no
        // new pixels were made.
        EXPECT_EQ(crisp.cacheKey(), bitmap.cacheKey()) << "the bitmap itself, untouched";
    }
}

// 1.25 goes down to 1 and 1.5 up to 2, while 0.5 still gives 1. The names become part of the test
// names, where GoogleTest allows no point, hence Ratio1_25.
INSTANTIATE_TEST_SUITE_P(Ratios, CrispBitmap,
                         ::testing::Values(RatioCase{"Below1", 0.5, 1}, RatioCase{"Ratio1", 1.0, 1},
                                           RatioCase{"Ratio1_25", 1.25, 1}, RatioCase{"Ratio1_5", 1.5, 2},
                                           RatioCase{"Ratio2", 2.0, 2}, RatioCase{"Ratio3", 3.0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrispBitmapIcon, HoldsTheCrispPictureForEachWholeRatioUpToFour)
{
    const QPixmap bitmap = distinctPixels({16, 16});
    const QIcon icon = crispIcon(bitmap);
    for (int ratio = 1; ratio <= 4; ++ratio) {
        SCOPED_TRACE(ratio);
        // The size is logical, so ratio 3 must bring a picture of 48 x 48 pixels.
        const QPixmap shown = icon.pixmap(QSize(16, 16), ratio);
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_TRUE(enlargedBy(shown.toImage(), bitmap.toImage(), ratio));
    }
}

TEST(CrispBitmapIcon, ABitmapWithARatioOfItsOwnOrNoneIsLeftAsItIs)
{
    QPixmap sharp = distinctPixels({8, 8});
    // These 8 x 8 pixels now measure 4 x 4, so enlarging them again would be wrong even though the
    // screen's ratio is 2.
    sharp.setDevicePixelRatio(2);
    EXPECT_EQ(crispPixmap(sharp, 2).cacheKey(), sharp.cacheKey());
    EXPECT_TRUE(crispPixmap(QPixmap(), 2).isNull());
    EXPECT_TRUE(crispIcon(QPixmap()).isNull());
}

} // namespace
