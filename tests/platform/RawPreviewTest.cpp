// SPDX-License-Identifier: MIT
// Camera raw files drawn from the JPEG preview stored in them, found through LibRaw: its size,
// the file's orientation, the extensions that reach it, and the previews that are refused.
#include "platform/EmbeddedThumbnail.h"
#include "platform/Picture.h"
#include "platform/PictureKinds.h"
#include "platform/RawPreview.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/CameraRaw.h"
#include "tests/support/PictureFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vk;

namespace {

constexpr QSize PreviewSize(320, 240);
// A quarter of the preview along each side and of the same shape, so drawing into it does not
// distort.
constexpr QSize Cell(80, 60);

QImage preview() { return test::PictureFolder::quadrants(PreviewSize); }

test::CameraRaw rawOf(const QImage& image, int orientation = 1)
{
    test::CameraRaw raw;
    raw.preview = test::jpegOf(image, 90);
    raw.previewSize = image.size();
    raw.orientation = orientation;
    return raw;
}

// Each channel may differ by up to 40, leaving room for JPEG loss and scaling: 255 against 220
// passes, 255 against 200 does not.
bool near(QRgb actual, QRgb expected)
{
    constexpr int Tolerance = 40;
    return std::abs(qRed(actual) - qRed(expected)) <= Tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= Tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= Tolerance;
}

// Whether `drawn` shows `reference` at its corners.
bool shows(const QImage& drawn, const QImage& reference)
{
    if (drawn.isNull())
        return false;
    // Scaling ignores the aspect ratio, so a drawing of the wrong shape can still match. Callers
    // that care about the size compare it separately.
    const QImage expected = reference.scaled(drawn.size());
    const int w = drawn.width();
    const int h = drawn.height();
    // Three pixels in from the edges, one point in each quarter. For an 80 x 60 drawing they are
    // (3,3), (76,3), (3,56) and (76,56).
    for (const QPoint at : {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h - 4)}) {
        if (!near(drawn.pixel(at), expected.pixel(at)))
            return false;
    }
    return true;
}

class RawPreviewTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes, const QString& extension = QStringLiteral("dng"))
    {
        // The counter gives each call its own name, r1.dng and then r2.dng, so one test can write
        // many files without overwriting any.
        const QString path = m_dir.filePath(QStringLiteral("r%1.%2").arg(++m_files).arg(extension));
        QFile file(path);
        // A fatal ASSERT is possible only in functions that return void, so a failed open is
        // recorded and the function carries on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return path;
    }
    Picture open(const QByteArray& bytes, const QString& extension = QStringLiteral("dng"))
    {
        // Raw is added explicitly, so these tests do not depend on whether the default kinds
        // include it.
        return Picture::tryLoad(write(bytes, extension), nullptr, DefaultPictureKinds | PictureKind::Raw);
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(RawPreviewTest, ThePreviewIsFoundAndDrawnAtTheSizeAsked)
{
    QByteArray bytes = test::cameraRaw(rawOf(preview()));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const RawPreview found = findRawPreview(device);
    ASSERT_TRUE(found.exists());
    EXPECT_EQ(found.jpeg.size, PreviewSize);
    // Offset and length must mark out exactly the JPEG that was embedded. Building it a second
    // time works because encoding the same image at the same quality gives the same bytes.
    EXPECT_EQ(bytes.mid(found.offset, found.length), rawOf(preview()).preview);
    EXPECT_TRUE(shows(decodeRawPreview(device, found, Cell), preview()));

    const Picture picture = open(bytes);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.header().format, PictureFormat::Raw);
    EXPECT_EQ(picture.size(), PreviewSize);
    // Smaller than the preview, equal to it and twice its size, so enlarging is covered too.
    for (const QSize pixels : {Cell, PreviewSize, PreviewSize * 2}) {
        const QImage drawn = picture.render(pixels);
        EXPECT_EQ(drawn.size(), pixels);
        EXPECT_TRUE(shows(drawn, preview()));
    }
    // A cell's drawing decodes at an eighth: far less than the whole preview.
    EXPECT_LT(picture.estimatedDecodeBytes(Cell) * 4, picture.estimatedDecodeBytes(PreviewSize));
}

TEST_F(RawPreviewTest, EveryOrientationTurnsThePreview)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const Picture picture = open(test::cameraRaw(rawOf(preview(), orientation)));
        ASSERT_FALSE(picture.isNull());
        const QImage shown = transformed(preview(), exifTransformation(orientation));
        EXPECT_EQ(picture.size(), shown.size());
        // Orientations 5 to 8 swap the sides: the 320 x 240 preview is shown as 240 x 320, and the
        // cell becomes 60 x 80 to match.
        const QSize cell = orientation >= 5 ? Cell.transposed() : Cell;
        EXPECT_TRUE(shows(picture.render(cell), shown));
    }
}

TEST_F(RawPreviewTest, EveryCameraExtensionReachesItWhateverItsCase)
{
    // The same bytes are written under each name, so any difference in the outcome comes from the
    // extension alone.
    const QByteArray bytes = test::cameraRaw(rawOf(preview()));
    for (const char* extension : {"dng", "CR2", "cr3", "nef", "Arw", "orf", "rw2", "raf", "PEF"}) {
        SCOPED_TRACE(extension);
        EXPECT_TRUE(shows(open(bytes, QLatin1String(extension)).render(Cell), preview()));
    }
    // Other names are not read as raw files: a TIFF is no picture of the kinds asked for.
    for (const char* extension : {"tif", "jpg", "dng.txt"}) {
        SCOPED_TRACE(extension);
        EXPECT_TRUE(open(bytes, QLatin1String(extension)).isNull());
    }
}

TEST_F(RawPreviewTest, DoubtfulPreviewsLeaveTheFileUndrawn)
{
    struct Case {
        const char* name;
        test::CameraRaw raw;
    };
    test::CameraRaw none = rawOf(preview());
    // The size set by rawOf stays, so the file still describes a preview that has no bytes.
    none.preview.clear();
    test::CameraRaw pastTheEnd = rawOf(preview());
    pastTheEnd.previewLengthExtra = 100000;
    test::CameraRaw png = rawOf(preview());
    {
        QBuffer buffer(&png.preview);
        png.preview.clear();
        buffer.open(QIODevice::WriteOnly);
        preview().save(&buffer, "png");
    }
    test::CameraRaw cut = rawOf(preview());
    cut.preview.chop(cut.preview.size() / 2);
    test::CameraRaw lying = rawOf(preview());
    // A frame declaring far more than the preview's bytes hold.
    const qsizetype frame = lying.preview.indexOf("\xFF\xC0");
    // indexOf gives -1 when there is no baseline frame marker, and the two writes below would then
    // hit the wrong bytes.
    ASSERT_GT(frame, 0);
    // The marker is followed by two length bytes and one for precision, then height and width,
    // high byte first. Setting the high bytes to 0xFF turns the height 240 (0x00F0) into 65520 and
    // the width 320 (0x0140) into 65344.
    lying.preview[frame + 5] = char(0xFF);
    lying.preview[frame + 7] = char(0xFF);
    const Case cases[] = {{"no preview data", none}, {"preview past the end of the file", pastTheEnd},
                          {"preview that is no JPEG", png}, {"preview cut short", cut}, {"preview lying about its size", lying}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = open(test::cameraRaw(c.raw));
        // A file may be refused on loading or only when drawn; either counts. The order matters,
        // as render is called only on a picture that loaded.
        EXPECT_TRUE(picture.isNull() || picture.render(Cell).isNull());
    }
}

} // namespace
