// SPDX-License-Identifier: MIT
// Inputs with which fuzzing found faults, kept under tests/data/fuzz-regressions/ and given to
// the same readers again: each must be refused or drawn, never misjudged.
#include "core/ControlState.h"
#include "control/PropertyPersistence.h"
#include "platform/AutomationError.h"
#include "platform/Picture.h"
#include "platform/PictureHeader.h"
#include "platform/PngChunks.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vk;

namespace {

const QSize Cell(64, 48);

QString regressionFile(const char* name)
{
    return QStringLiteral(VUEKIT07_FUZZ_REGRESSIONS "/") + QLatin1String(name);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

struct PictureRegression {
    const char* name;
    const char* file; // under picture/
    bool loads;       // whether the loader takes it (and then draws it or leaves it empty)
};
void PrintTo(const PictureRegression& c, std::ostream* out) { *out << c.name; }

const PictureRegression pictureRegressions[] = {
    // Its declared pixels times four, and its rows times its stride, are beyond 64 bits: the
    // counts wrapped to small numbers, so the loader took a picture no memory could hold.
    {"BmpDeclaringTwoBillionSquare", "bmp-declaring-2147483647-square.bmp", false},
    // Qt's conversions looked up palette indices the file's palette does not have, and pixels
    // that run-length data never wrote, past the end of its colour table.
    {"Rle4BmpOfALongFuzzRun", "bmp-rle4-segv-in-fork-run.bmp", true},
    {"BmpWithIndicesPastItsPalette", "bmp-indices-past-its-palette.bmp", true},
    // A progressive JPEG 131 pixels wide and 16481 high: drawn at 1x1 it is held whole at 1/8,
    // drawn at a cell's size its rows stream, so the smaller drawing is priced higher.
    {"TallProgressiveJpegDrawnTinyCostsMoreThanACell", "jpeg-tall-progressive-drawn-tiny-costs-more-than-a-cell.jpg",
     true},
};

class PictureRegressions : public ::testing::TestWithParam<PictureRegression> {};

TEST_P(PictureRegressions, AreRefusedOrDrawnWithCountsInRange)
{
    const QString path = regressionFile("picture/") + QLatin1String(GetParam().file);
    QByteArray bytes = contentOf(path);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const PictureHeader header = readPictureHeader(buffer);
    if (header.valid()) {
        EXPECT_GT(header.minimumBytes, 0);
        EXPECT_GT(estimatedDecodeBytes(header, QSize(1, 1)), 0);
        EXPECT_GE(estimatedDecodeBytes(header, QSize()), estimatedDecodeBytes(header, QSize(1, 1)));
        if (header.size.width() >= Cell.width() && header.size.height() >= Cell.height()) {
            EXPECT_GE(estimatedDecodeBytes(header, QSize()), estimatedDecodeBytes(header, Cell));
        }
    }

    const Picture picture = Picture::tryLoad(path);
    EXPECT_EQ(!picture.isNull(), GetParam().loads);
    if (!picture.isNull()) {
        const QImage image = picture.render(Cell);
        EXPECT_TRUE(image.isNull() || image.size() == Cell);
    }
}

INSTANTIATE_TEST_SUITE_P(FuzzRegression, PictureRegressions, ::testing::ValuesIn(pictureRegressions),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored thumbnails whose chunks declare more bytes than the file holds: the PNG decoder set
// the declared length aside before reading, so a kilobyte in the store cost gigabytes.
const char* const truncatedChunkFiles[] = {
    "text-chunk-declaring-1948254208-bytes.png",
    "unnamed-chunk-past-the-end.png",
};

TEST(FuzzRegression, StoredThumbnailsWithChunksPastTheirEndAreNotWhole)
{
    for (const char* name : truncatedChunkFiles) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isWholePngFile(contentOf(regressionFile("thumbnail-store/") + QLatin1String(name))));
    }
    // What a writer makes is whole, and stops being so when cut anywhere.
    QImage image(16, 12, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    image.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///photos/a.jpg"));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "png"));
    EXPECT_TRUE(isWholePngFile(png));
    for (const qsizetype cut : {qsizetype(1), qsizetype(12), png.size() / 2, png.size() - 8})
        EXPECT_FALSE(isWholePngFile(png.chopped(cut))) << "cut " << cut;
}

// A settings file whose "Value" is a stored variant list declaring about two billion entries
// (58 GB of them): Qt reserves room for all of them before it reads one. Where the machine
// refuses that much, the value is reported as unreadable, never a crash; where it grants it (it
// is never touched), the value reads as whatever the few bytes hold.
TEST(FuzzRegression, AStoredValueAskingForMoreMemoryThanThereIsIsReportedNotFatal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(QFile::copy(regressionFile("settings/variant-list-declaring-58-gb.ini"), path));
    QSettings settings(path, QSettings::IniFormat);
    test::FakeMessageBox messageBox;
    ControlState state;
    InitProperties(state);
    ReadProperties(state, SettingsPropertyBag(settings, QStringLiteral("ctlThumbViewA1")), messageBox);
    ASSERT_LE(messageBox.calls.size(), 1);
    if (!messageBox.calls.isEmpty()) {
        const QString& prompt = messageBox.calls.first().prompt;
        EXPECT_TRUE(prompt.contains(QStringLiteral("Out of memory"))) << qPrintable(prompt);
        EXPECT_TRUE(prompt.contains(QStringLiteral("\"Value\""))) << qPrintable(prompt);
    }
}

} // namespace
