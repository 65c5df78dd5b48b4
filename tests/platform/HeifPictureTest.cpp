// SPDX-License-Identifier: MIT
// HEIC and AVIF pictures through libheif: the header read before any decode, the stored
// thumbnail used where it covers the drawing, the file's rotation and mirroring applied, and
// the loader reaching them by the file's extension.
#include "platform/EmbeddedThumbnail.h"
#include "platform/HeifPicture.h"
#include "platform/Picture.h"
#include "platform/PictureKinds.h"
#include "tests/support/HeifFiles.h"
#include "tests/support/PictureFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vk;

namespace {

constexpr QSize PhotoSize(256, 192);
constexpr int ThumbnailSide = 96;
constexpr QSize ThumbnailSize(96, 72);
constexpr QSize Cell(80, 60);

struct Codec {
    heif_compression_format format;
    const char* extension;
    PictureFormat loaded; // as the loader names it
};
const Codec Codecs[] = {{heif_compression_HEVC, "heic", PictureFormat::Heif},
                        {heif_compression_AV1, "avif", PictureFormat::Avif}};

// The photo is red green / blue white; its thumbnail shows the same quadrants in the opposite
// colours, so a drawing tells which of the two it came from, and how it was turned.
QImage photo() { return test::PictureFolder::quadrants(PhotoSize); }
QImage inverted(QImage image)
{
    image.invertPixels();
    return image;
}

bool near(QRgb actual, QRgb expected)
{
    constexpr int Tolerance = 48;
    return std::abs(qRed(actual) - qRed(expected)) <= Tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= Tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= Tolerance;
}

enum class Source { Photo, Thumbnail, Neither };
const char* nameOf(Source source)
{
    return source == Source::Photo ? "photo" : source == Source::Thumbnail ? "thumbnail" : "neither";
}

// Whether `drawn` shows `reference` (the photo as it should be shown) at its corners, or the
// thumbnail's opposite colours.
Source sourceOf(const QImage& drawn, const QImage& reference)
{
    if (drawn.isNull())
        return Source::Neither;
    const QImage expected = reference.scaled(drawn.size());
    bool same = true;
    bool opposite = true;
    const int w = drawn.width();
    const int h = drawn.height();
    for (const QPoint at : {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h - 4)}) {
        const QRgb e = expected.pixel(at);
        same = same && near(drawn.pixel(at), e);
        opposite = opposite && near(drawn.pixel(at), qRgb(255 - qRed(e), 255 - qGreen(e), 255 - qBlue(e)));
    }
    return same ? Source::Photo : opposite ? Source::Thumbnail : Source::Neither;
}

class HeifPictureTest : public ::testing::Test {
protected:
    Picture open(const QByteArray& bytes, const char* extension)
    {
        EXPECT_FALSE(bytes.isEmpty()) << "libheif wrote no file";
        const QString path = m_dir.filePath(QStringLiteral("p%1.%2").arg(++m_files).arg(QLatin1String(extension)));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return Picture::tryLoad(path, nullptr, AllPictureKinds);
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(HeifPictureTest, EncodersForBothKindsArePresent)
{
    // Without them every other test here would test nothing.
    EXPECT_TRUE(test::canEncode(heif_compression_HEVC));
    EXPECT_TRUE(test::canEncode(heif_compression_AV1));
}

TEST_F(HeifPictureTest, HeaderGivesSizeAndThumbnailAndTheLoaderDrawsIt)
{
    for (const Codec& codec : Codecs) {
        SCOPED_TRACE(codec.extension);
        QByteArray bytes = test::heifOf(photo(), {codec.format, heif_orientation_normal, 80, inverted(photo()), ThumbnailSide});
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        const HeifHeader header = readHeifHeader(device);
        EXPECT_EQ(header.size, PhotoSize);
        EXPECT_EQ(header.thumbnailSize, ThumbnailSize);

        const Picture picture = open(bytes, codec.extension);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.header().format, codec.loaded);
        EXPECT_EQ(picture.size(), PhotoSize);
        EXPECT_EQ(picture.embeddedThumbnailSize(), ThumbnailSize);
        const QImage whole = picture.render(PhotoSize);
        ASSERT_EQ(whole.size(), PhotoSize);
        // Its own pixels, in the format the page paints, not a view of libheif's released image.
        EXPECT_EQ(whole.format(), QImage::Format_RGB32);
        EXPECT_STREQ(nameOf(sourceOf(whole, photo())), nameOf(Source::Photo));
        // The decode of the primary image is reckoned at its own size, whatever is drawn.
        EXPECT_GE(picture.estimatedDecodeBytes(Cell), qint64(PhotoSize.width()) * PhotoSize.height() * 4);
    }
}

TEST_F(HeifPictureTest, DrawnFromTheThumbnailOnlyWhereItCoversAndIsAllowed)
{
    Picture picture = open(test::heifOf(photo(), {heif_compression_HEVC, heif_orientation_normal, 80,
                                                  inverted(photo()), ThumbnailSide}),
                           "HEIC");
    ASSERT_FALSE(picture.isNull());
    struct Case {
        QSize pixels;
        bool allowed;
        Source expected;
    };
    const Case cases[] = {
        {Cell, true, Source::Thumbnail},
        {ThumbnailSize, true, Source::Thumbnail},
        {ThumbnailSize.transposed(), true, Source::Thumbnail}, // laid the other way it still covers
        {QSize(97, 72), true, Source::Photo},
        {Cell * 2, true, Source::Photo},
        {Cell, false, Source::Photo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << "x" << c.pixels.height() << " allowed " << c.allowed);
        picture.setEmbeddedThumbnailAllowed(c.allowed);
        const QImage drawn = picture.render(c.pixels);
        ASSERT_EQ(drawn.size(), c.pixels);
        EXPECT_STREQ(nameOf(sourceOf(drawn, photo())), nameOf(c.expected));
        EXPECT_EQ(picture.embeddedThumbnailCovers(c.pixels), c.expected == Source::Thumbnail);
    }
}

TEST_F(HeifPictureTest, EveryOrientationTurnsPictureAndThumbnailAlike)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const Picture picture =
            open(test::heifOf(photo(), {heif_compression_HEVC, heif_orientation(orientation), 80, inverted(photo()),
                                        ThumbnailSide}),
                 "heif");
        ASSERT_FALSE(picture.isNull());
        // The photo as it should be shown, turned by our own reading of the orientation number.
        const QImage shown = transformed(photo(), exifTransformation(orientation));
        EXPECT_EQ(picture.size(), shown.size());
        EXPECT_EQ(picture.transformation(), QImageIOHandler::TransformationNone) << "libheif turns it already";
        EXPECT_STREQ(nameOf(sourceOf(picture.renderPicture(shown.size()), shown)), nameOf(Source::Photo));
        const QSize cell = orientation >= 5 ? Cell.transposed() : Cell;
        EXPECT_STREQ(nameOf(sourceOf(picture.render(cell), shown)), nameOf(Source::Thumbnail));
    }
}

} // namespace
