// SPDX-License-Identifier: MIT
// Drawing camera photos small from the thumbnail stored in their EXIF block: when it is used,
// when it is refused, and that it is turned as the photo is.
#include "platform/ExifBlock.h"
#include "platform/Picture.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/PictureFolder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace vk;
using test::CameraExif;

namespace {

constexpr QSize PhotoSize(400, 300);
constexpr QSize ThumbnailSize(160, 120);
constexpr QSize Cell(133, 120);

// The photo is red green / blue white; its thumbnail shows the same quadrants in the opposite
// colours, so a drawing tells which of the two it came from, and how it was turned.
QImage photo(QSize size = PhotoSize) { return test::PictureFolder::quadrants(size); }
QImage thumbnailOf(QSize size = ThumbnailSize)
{
    QImage image = test::PictureFolder::quadrants(size);
    image.invertPixels();
    return image;
}

bool near(QRgb actual, QRgb expected)
{
    constexpr int Tolerance = 40;
    return std::abs(qRed(actual) - qRed(expected)) <= Tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= Tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= Tolerance;
}

QList<QPoint> corners(QSize size)
{
    return {{3, 3}, {size.width() - 4, 3}, {3, size.height() - 4}, {size.width() - 4, size.height() - 4}};
}

// Which picture a drawing came from: its corners are those of `reference`, or their opposites.
enum class Source { Photo, Thumbnail, Neither };
Source sourceOf(const QImage& drawn, const QImage& reference)
{
    if (drawn.isNull() || drawn.size() != reference.size())
        return Source::Neither;
    bool same = true;
    bool opposite = true;
    for (const QPoint& at : corners(drawn.size())) {
        const QRgb expected = reference.pixel(at);
        same = same && near(drawn.pixel(at), expected);
        opposite = opposite && near(drawn.pixel(at), qRgb(255 - qRed(expected), 255 - qGreen(expected), 255 - qBlue(expected)));
    }
    return same ? Source::Photo : opposite ? Source::Thumbnail : Source::Neither;
}

const char* nameOf(Source source)
{
    switch (source) {
    case Source::Photo: return "photo";
    case Source::Thumbnail: return "thumbnail";
    case Source::Neither: break;
    }
    return "neither";
}

class EmbeddedThumbnailTest : public ::testing::Test {
protected:
    Picture open(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("p%1.jpg").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return Picture::load(path);
    }

    // Which picture `picture` is drawn from at `pixels`, told against its own decode.
    static Source drawnFrom(const Picture& picture, QSize pixels)
    {
        return sourceOf(picture.render(pixels), picture.renderPicture(pixels));
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(EmbeddedThumbnailTest, DrawnFromTheThumbnailOnlyWhereItHoldsEnoughPixels)
{
    const Picture picture = open(test::cameraJpeg(photo(), thumbnailOf()));
    ASSERT_EQ(picture.embeddedThumbnailSize(), ThumbnailSize);
    struct Case {
        QSize pixels;
        Source expected;
    };
    const Case cases[] = {
        {Cell, Source::Thumbnail},
        {ThumbnailSize, Source::Thumbnail},
        {QSize(120, 133), Source::Thumbnail}, // laid the other way, it still holds enough
        {QSize(161, 120), Source::Photo},
        {QSize(160, 121), Source::Photo},
        {Cell * 2, Source::Photo}, // the same cell on a screen of twice the pixel density
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << "x" << c.pixels.height());
        EXPECT_STREQ(nameOf(drawnFrom(picture, c.pixels)), nameOf(c.expected));
        EXPECT_EQ(picture.embeddedThumbnailCovers(c.pixels), c.expected == Source::Thumbnail);
    }
    // Its own render is exactly the size asked for, like any other.
    EXPECT_EQ(picture.renderEmbeddedThumbnail(Cell).size(), Cell);
    EXPECT_TRUE(picture.renderEmbeddedThumbnail(Cell * 2).isNull());
}

TEST_F(EmbeddedThumbnailTest, EveryOrientationTurnsTheThumbnailAsItTurnsThePhoto)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        CameraExif exif;
        exif.orientation = orientation;
        const bool progressive = orientation % 2 == 0;
        const Picture picture = open(test::cameraJpeg(photo(), thumbnailOf(), exif, progressive));
        const bool quarter = orientation >= 5;
        EXPECT_EQ(picture.size(), quarter ? PhotoSize.transposed() : PhotoSize);
        EXPECT_EQ(picture.embeddedThumbnailSize(), quarter ? ThumbnailSize.transposed() : ThumbnailSize);
        for (const QSize pixels : {Cell, QSize(100, 120)}) {
            const QImage drawn = picture.renderEmbeddedThumbnail(pixels);
            ASSERT_EQ(drawn.size(), pixels);
            EXPECT_STREQ(nameOf(sourceOf(drawn, picture.renderPicture(pixels))), nameOf(Source::Thumbnail));
        }
    }
}

TEST_F(EmbeddedThumbnailTest, DoubtfulThumbnailsAreRefused)
{
    const QByteArray good = test::jpegOf(thumbnailOf(), 80);
    struct Case {
        const char* name;
        std::function<QByteArray()> file;
        // Used: drawn from it; Refused: not even taken for a thumbnail; Damaged: taken for one
        // from its header, but the photo is drawn when it fails to decode.
        enum { Used, Refused, Damaged } outcome;
        QSize drawnAt = Cell;
    };
    const auto camera = [](CameraExif exif, QImage picture = photo()) {
        return test::cameraJpeg(picture, {}, std::move(exif));
    };
    const auto withThumbnail = [](QByteArray thumbnail) {
        CameraExif exif;
        exif.thumbnail = std::move(thumbnail);
        return exif;
    };
    const Case cases[] = {
        {"sound", [&] { return camera(withThumbnail(good)); }, Case::Used},
        {"sound, big-endian", [&] { auto e = withThumbnail(good); e.bigEndian = true; return camera(e); }, Case::Used},
        {"sound, no recorded size", [&] { auto e = withThumbnail(good); e.recordSize = false; return camera(e); }, Case::Used},
        {"sound, 3:2 photo with a 160x107 thumbnail",
         [&] { return camera(withThumbnail(test::jpegOf(thumbnailOf({160, 107}))), photo({450, 300})); }, Case::Used,
         QSize(150, 100)},
        {"letterboxed: a 3:2 photo with a 4:3 thumbnail", [&] { return camera(withThumbnail(good), photo({450, 300})); },
         Case::Refused},
        {"stale: the photo was cropped to another shape", [&] { return camera(withThumbnail(good), photo({300, 300})); },
         Case::Refused},
        {"resized: the recorded size is not the photo's",
         [&] { auto e = withThumbnail(good); e.recordedSize = {800, 600}; return camera(e); }, Case::Refused},
        {"larger than the photo", [&] { return camera(withThumbnail(test::jpegOf(thumbnailOf({800, 600})))); }, Case::Refused},
        {"not JPEG data", [&] { return camera(withThumbnail(QByteArray(2000, '\x55'))); }, Case::Refused},
        {"cut after its header", [&] { return camera(withThumbnail(good.left(good.size() / 3))); }, Case::Refused},
        // Found (its header is whole), but refused when drawn: then the photo is decoded.
        {"its data cut short, ending as if whole",
         [&] { return camera(withThumbnail(good.left(good.size() / 2) + QByteArray("\xFF\xD9", 2))); }, Case::Damaged},
        {"two EXIF blocks",
         [&] {
             const QByteArray once = camera(withThumbnail(good));
             CameraExif other;
             other.orientation = 1;
             return test::withExifSegment(once, test::exifBlock(other));
         },
         Case::Refused},
        {"length running past the block",
         [&] { return test::withThumbnailLength(camera(withThumbnail(good)), good, quint32(good.size()) + 1); },
         Case::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = open(c.file());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.embeddedThumbnailSize().isEmpty(), c.outcome == Case::Refused);
        EXPECT_STREQ(nameOf(drawnFrom(picture, c.drawnAt)),
                     nameOf(c.outcome == Case::Used ? Source::Thumbnail : Source::Photo));
    }
}

TEST_F(EmbeddedThumbnailTest, AForbiddenThumbnailIsNeverDrawnAndCopiesKeepTheChoice)
{
    Picture picture = open(test::cameraJpeg(photo(), thumbnailOf()));
    picture.setEmbeddedThumbnailAllowed(false);
    const Picture copy = picture;
    for (const Picture* p : {static_cast<const Picture*>(&picture), &copy}) {
        EXPECT_FALSE(p->embeddedThumbnailCovers(Cell));
        EXPECT_TRUE(p->renderEmbeddedThumbnail(Cell).isNull());
        EXPECT_STREQ(nameOf(drawnFrom(*p, Cell)), nameOf(Source::Photo));
    }
}

TEST(ExifBlockTest, ReadsWhatCamerasWriteAndNothingOutsideTheBlock)
{
    CameraExif exif;
    exif.orientation = 6;
    exif.recordedSize = {4000, 3000};
    exif.thumbnail = QByteArray(100, 'j');
    for (const bool bigEndian : {false, true}) {
        exif.bigEndian = bigEndian;
        const QByteArray block = test::exifBlock(exif);
        const ExifFacts facts = readExifBlock(reinterpret_cast<const uchar*>(block.constData()), block.size());
        EXPECT_EQ(facts.orientation, 6);
        EXPECT_EQ(facts.pixelSize, QSize(4000, 3000));
        EXPECT_EQ(facts.thumbnailLength, 100);
        EXPECT_EQ(block.mid(facts.thumbnailOffset, facts.thumbnailLength), exif.thumbnail);
        // Every shorter block loses the thumbnail, never reads past its end (the sanitizers
        // watch), and keeps what still lies inside.
        for (qsizetype size = 0; size < block.size(); ++size) {
            QByteArray cut = block.left(size);
            cut.squeeze(); // nothing readable past the end
            const ExifFacts shorter = readExifBlock(reinterpret_cast<const uchar*>(cut.constData()), cut.size());
            EXPECT_FALSE(shorter.hasThumbnail()) << size;
        }
    }

    // Directories that point at themselves, counts and offsets far beyond the block.
    const QByteArray hostile[] = {
        QByteArray("II*\0\x08\0\0\0\xFF\xFF", 10),                      // 65535 entries
        QByteArray("II*\0\xF8\xFF\xFF\xFF", 8),                          // first directory near 4 GiB
        QByteArray("MM\0*\0\0\0\x08\0\0\0\0\0\x08", 14),                 // next directory is the first
        QByteArray("II+\0\x08\0\0\0\0\0\0\0\0\0", 14),                   // not TIFF
    };
    for (const QByteArray& bytes : hostile) {
        const ExifFacts facts = readExifBlock(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        EXPECT_FALSE(facts.hasThumbnail());
        EXPECT_EQ(facts.orientation, 0);
    }
}

} // namespace
