// SPDX-License-Identifier: MIT
// Progressive JPEGs drawn at an eighth of their size or less are decoded from the scans such a
// decode reads: the same pixels as Qt's reader makes of the whole file, for every layout.
#include "platform/DcCoefficientArrays.h"
#include "platform/DcScanDecode.h"
#include "platform/DecodeCancellation.h"
#include "platform/JpegDcScans.h"
#include "platform/Picture.h"
#include "platform/PictureHeader.h"
#include "platform/ScaledJpegDecoder.h"
#include "platform/StrictJpegDecoder.h"
#include "platform/ThreadScaling.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ProgressiveJpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <limits>

using namespace vk;
using vk::test::ProgressiveLayout;

namespace {

struct DcCase {
    const char* name;
    QSize size;
    ProgressiveLayout layout;
    QSize pixels; // what it is drawn at
};

void PrintTo(const DcCase& c, std::ostream* os) { *os << c.name; }

// Pictures not made of whole blocks or MCUs, every subsampling libjpeg writes, grey, restart
// markers, several DC refinement scans and DC scans of one component each; drawn at exactly an
// eighth (no stretch after the decode) and below it.
const DcCase Cases[] = {
    {"Chroma420", {1000, 700}, {}, {120, 80}},
    {"Chroma420OddSize", {1001, 667}, {}, {125, 83}},
    {"Chroma444OddSize", {853, 611}, {.lumaH = 1, .lumaV = 1}, {100, 70}},
    {"Chroma422OddSize", {803, 601}, {.lumaH = 2, .lumaV = 1}, {100, 75}},
    {"Chroma440", {640, 483}, {.lumaH = 1, .lumaV = 2}, {80, 60}},
    {"GreyOddSize", {777, 555}, {.grey = true}, {90, 60}},
    {"RestartEveryRow420", {1001, 667}, {.restartRows = 1}, {120, 80}},
    {"RestartEveryRow444", {853, 611}, {.lumaH = 1, .lumaV = 1, .restartRows = 1}, {106, 76}},
    {"ThreeDcRefinements", {1001, 667}, {.dcBitsDeferred = 3}, {125, 83}},
    {"DcScanPerComponent", {853, 611}, {.lumaH = 1, .lumaV = 1, .dcBitsDeferred = 2, .dcScanPerComponent = true},
        {100, 70}},
    {"GreyWithoutDcRefinement", {777, 555}, {.grey = true, .dcBitsDeferred = 0}, {97, 69}},
};

class DcScanDecodeTest : public ::testing::TestWithParam<DcCase> {
protected:
    test::PictureFolder folder;
};

// What Qt's reader makes of the whole file at that size (as stored: it turns after it scales):
// the control's pixels before.
QImage wholeFileDecode(const QString& path, QSize stored)
{
    QImageReader reader(path, "jpeg");
    reader.setAutoTransform(true);
    reader.setScaledSize(stored);
    return reader.read();
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            differing += x.pixel(column, row) != y.pixel(column, row) ? 1 : 0;
    return differing;
}

} // namespace

TEST_P(DcScanDecodeTest, DrawsTheSamePixelsAsTheWholeFileAtAnEighth)
{
    const DcCase& c = GetParam();
    const QByteArray bytes = test::progressiveJpeg(test::PictureFolder::noisyImage(c.size), c.layout);
    ASSERT_FALSE(bytes.isEmpty());
    // The scans of AC coefficients that are left out are most of the file.
    const JpegDcScans scans = filterJpegDcScans(bytes);
    ASSERT_EQ(scans.outcome, JpegDcScans::Outcome::Filtered);
    EXPECT_LT(scans.stream.size(), bytes.size() * 3 / 4);
    // The chroma of 4:2:0 kept as the coefficients its transform reads, as large pictures keep
    // it, decodes to what libjpeg's own arrays give.
    const QImage kept = decodeJpegEighthStrictly(scans.stream, c.size, 0);
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept == decodeJpegEighthStrictly(scans.stream, c.size, std::numeric_limits<long long>::max()));

    const QString path = folder.addFile(QStringLiteral("progressive.jpg"), bytes);
    const QImage drawn = Picture::load(path).renderPicture(c.pixels);
    const QImage before = wholeFileDecode(path, c.pixels);
    ASSERT_FALSE(before.isNull());
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.format(), before.format());
    EXPECT_EQ(differingPixels(drawn, before), 0);
    EXPECT_TRUE(drawn == before);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DcScanDecodeTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture whose 1/8 decode is past Qt's threshold for threaded scaling is stretched by the exact
// area average, as the decode of the whole file stretches it: the same pixels as that decode. Its
// chroma kept as 25 coefficients a block lives in mapped pages, and decodes as libjpeg's arrays do.
TEST(DcScanDecode, ALargePictureDrawsWhatTheWholeFileDecodeDraws)
{
    test::PictureFolder folder;
    const QSize size(3600, 2700);
    const QSize cell(300, 200);
    ASSERT_GE(qsizetype(size.width() / 8) * (size.height() / 8), QtSplitsScalingFrom);
    const QByteArray bytes = test::progressiveJpeg(test::PictureFolder::noisyImage(size), {});
    const QByteArray stream = filterJpegDcScans(bytes).stream;
    const QImage kept = decodeJpegEighthStrictly(stream, size, 0);
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept == decodeJpegEighthStrictly(stream, size, std::numeric_limits<long long>::max()));
    const QString path = folder.addFile(QStringLiteral("large.jpg"), bytes);
    const Picture picture = Picture::load(path);
    ASSERT_TRUE(decodesFromDcScans(picture.header(), cell));
    const QImage drawn = picture.renderPicture(cell);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QImage whole;
    ASSERT_EQ(ScaledJpegDecoder::decode(file, cell, whole), ScaledJpegDecoder::Outcome::Decoded);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.format(), whole.format());
    EXPECT_EQ(differingPixels(drawn, whole), 0);
}

// A camera photo turned by its orientation: decoded as stored, stretched, then turned.
TEST(DcScanDecode, TurnedPhotoMatchesTheWholeFileDecode)
{
    test::PictureFolder folder;
    test::CameraExif exif;
    exif.orientation = 6;
    const QImage photo = test::PictureFolder::noisyImage({1000, 720});
    const QString path = folder.addFile(QStringLiteral("turned.jpg"), test::cameraJpeg(photo, {}, exif, true, 85));
    const QSize pixels(88, 120); // as shown, a quarter turn from the 1000 x 720 stored
    const QImage drawn = Picture::load(path).renderPicture(pixels);
    const QImage before = wholeFileDecode(path, pixels.transposed());
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), pixels);
    EXPECT_EQ(differingPixels(drawn, before), 0);
}

// Damage in the scans a decode at an eighth reads fails it, as libjpeg's first warning does,
// while damage in those it leaves unread cannot show there; a cut file fails either way.
TEST(DcScanDecode, DamageInTheScansReadFailsTheDecodeAndDamageElsewhereDoesNot)
{
    test::PictureFolder folder;
    const QImage image = test::PictureFolder::noisyImage({1000, 700});
    const QByteArray bytes = test::progressiveJpeg(image, {.lumaH = 1, .lumaV = 1});
    const QByteArray sos("\xFF\xDA", 2);
    const qsizetype dcData = bytes.indexOf(sos) + 14;
    const qsizetype acScan = bytes.indexOf(sos, dcData);
    // The first AC scan's data ends at the tables of the next scan.
    const qsizetype acScanEnd = bytes.indexOf(QByteArray("\xFF\xC4", 2), acScan);
    ASSERT_GT(acScan, dcData);
    ASSERT_GT(acScanEnd, acScan + 200);
    // Bytes of entropy data changed for others that hold no marker.
    const auto damaged = [&](qsizetype from, qsizetype to) {
        QByteArray out = bytes;
        for (qsizetype i = from; i < to; i += 5) {
            if (uchar(out[i]) != 0xFF && uchar(out[i - 1]) != 0xFF)
                out[i] = char(uchar(out[i]) == 0x3C ? 0x5A : 0x3C);
        }
        return out;
    };
    const QSize eighth(125, 87);
    const QImage whole = Picture::load(folder.addFile(QStringLiteral("whole.jpg"), bytes)).renderPicture(eighth);
    ASSERT_FALSE(whole.isNull());
    const QString inDc = folder.addFile(QStringLiteral("dc.jpg"), damaged(dcData + 100, acScan - 100));
    EXPECT_TRUE(Picture::load(inDc).renderPicture(eighth).isNull());
    const QString inAc = folder.addFile(QStringLiteral("ac.jpg"), damaged(acScan + 100, acScanEnd - 100));
    EXPECT_TRUE(Picture::load(inAc).renderPicture(eighth) == whole);
    const QString cut = folder.addFile(QStringLiteral("cut.jpg"), bytes.left(bytes.size() - 100));
    EXPECT_TRUE(Picture::load(cut).renderPicture(eighth).isNull());
}

// Decoded from its DC scans, a picture holds the DC coefficients alone of the components drawn a
// pixel a block, all of those scaled up 2 x 2 (but 25 coefficients and 8 bytes of bits a block
// where they are large), and reads its file whole first: the pool's reservation charges that, and
// the whole picture's coefficients wherever the decode is another.
TEST(DcScanDecode, ReservationChargesWhatTheDecodeFromDcScansHolds)
{
    test::PictureFolder folder;
    const QImage image = test::PictureFolder::noisyImage({800, 640});
    const QSize eighth(100, 80);
    const QSize quarter(200, 160);
    // 100 x 80 blocks of luma; chroma as many in 4:4:4, 50 x 40 in 4:2:0, which it scales up.
    const struct {
        ProgressiveLayout layout;
        qint64 dcOnlyBlocks;
        qint64 scaledUpBlocks;
    } layouts[] = {{{.lumaH = 1, .lumaV = 1}, 3 * 8000, 0}, {{}, 8000, 2 * 2000}};
    for (const auto& [layout, dcOnlyBlocks, scaledUpBlocks] : layouts) {
        const QByteArray bytes = test::progressiveJpeg(image, layout);
        const Picture picture = Picture::load(folder.addFile(QStringLiteral("progressive.jpg"), bytes));
        const PictureHeader header = picture.header();
        const qint64 held = estimatedDecodeBytes(header, eighth) - header.coefficientBytes + scaledUpBlocks * 128
            + dcOnlyBlocks * 2 + bytes.size();
        // Besides: the rows of full blocks lent to libjpeg.
        EXPECT_GE(picture.estimatedDecodeBytes(eighth), held);
        EXPECT_LT(picture.estimatedDecodeBytes(eighth), held + (1 << 20));
        EXPECT_EQ(picture.estimatedDecodeBytes(quarter), estimatedDecodeBytes(header, quarter));
    }

    // The same frame said to be 12000 x 9000 (only its header is read): 1500 x 1125 blocks of
    // luma and 750 x 563 of each chroma, past KeptTwoPointFromBytes.
    QByteArray huge = test::progressiveJpeg(image, {});
    const qsizetype frame = huge.indexOf(QByteArray("\xFF\xC2", 2));
    ASSERT_GT(frame, 0);
    const auto putBe16 = [&huge](qsizetype at, int value) {
        huge[at] = char(value >> 8);
        huge[at + 1] = char(value & 0xFF);
    };
    putBe16(frame + 5, 9000);
    putBe16(frame + 7, 12000);
    QBuffer device(&huge);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const qint64 chromaBlocks = 750 * 563;
    ASSERT_GE(2 * chromaBlocks * 128, KeptTwoPointFromBytes);
    const qint64 kept = 1500 * 1125 * 2 + 2 * chromaBlocks * (25 * 2 + 8);
    // Besides: the rows of full blocks lent to libjpeg.
    EXPECT_GE(dcScanCoefficientBytes(device), kept);
    EXPECT_LT(dcScanCoefficientBytes(device), kept + (4 << 20));
}

// A file that is not what the filter can shorten is left whole, and one it cannot walk is refused.
TEST(DcScanDecode, FilterLeavesWhatItCannotShortenAndRefusesBrokenSegments)
{
    const QImage image = test::PictureFolder::noisyImage({64, 48});
    const QByteArray progressive = test::progressiveJpeg(image);
    const QByteArray baseline = test::jpegOf(image, 85, false);
    const qsizetype lastScan = progressive.lastIndexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(lastScan, 0);
    // The last AC refinement of every component missing: libjpeg would smooth what it lacks.
    const QByteArray unrefined = progressive.left(lastScan) + QByteArray("\xFF\xD9", 2);

    struct {
        const char* name;
        QByteArray bytes;
        JpegDcScans::Outcome outcome;
    } const cases[] = {
        {"baseline", baseline, JpegDcScans::Outcome::Unsuitable},
        {"AC never refined to the last bit", unrefined, JpegDcScans::Outcome::Unsuitable},
        {"cut in its last scan", progressive.left(progressive.size() - 40), JpegDcScans::Outcome::Damaged},
        {"cut before EOI", progressive.left(progressive.size() - 2), JpegDcScans::Outcome::Damaged},
        {"no start of image", progressive.mid(2), JpegDcScans::Outcome::Damaged},
        {"a segment longer than the file", progressive.left(4) + QByteArray("\xFF\xFF", 2) + progressive.mid(6),
            JpegDcScans::Outcome::Damaged},
    };
    for (const auto& c : cases) {
        const JpegDcScans scans = filterJpegDcScans(c.bytes);
        EXPECT_EQ(scans.outcome, c.outcome) << c.name;
        EXPECT_EQ(scans.stream.isEmpty(), c.outcome != JpegDcScans::Outcome::Filtered) << c.name;
    }
}

// Filtered into a buffer, the stream is the same as filtered alone; a buffer too short for it
// leaves the file to the whole-file decode, and nothing past the buffer is written.
TEST(DcScanDecode, FilterIntoABufferStaysWithinIt)
{
    const QByteArray progressive = test::progressiveJpeg(test::PictureFolder::noisyImage({64, 48}));
    const QByteArray alone = filterJpegDcScans(progressive).stream;
    ASSERT_FALSE(alone.isEmpty());
    constexpr char Untouched = '\x5A';
    const struct {
        const char* name;
        qsizetype capacity;
        JpegDcScans::Outcome outcome;
    } cases[] = {
        {"room enough", filteredCapacity(progressive.size()), JpegDcScans::Outcome::Filtered},
        {"exactly the stream", alone.size(), JpegDcScans::Outcome::Filtered},
        {"a byte short", alone.size() - 1, JpegDcScans::Outcome::Unsuitable},
    };
    for (const auto& c : cases) {
        QByteArray buffer(c.capacity + 1, Untouched);
        const JpegDcScans scans = filterJpegDcScans(progressive, buffer.data(), c.capacity);
        EXPECT_EQ(scans.outcome, c.outcome) << c.name;
        EXPECT_EQ(scans.stream, c.outcome == JpegDcScans::Outcome::Filtered ? alone : QByteArray()) << c.name;
        EXPECT_EQ(buffer.back(), Untouched) << c.name;
    }
}

// A decode cancelled on its thread stops inside libjpeg, as it reads the scans held in memory,
// and the picture comes out null; the same decode not cancelled draws it.
TEST(DcScanDecode, ACancelledDecodeStopsWithANullPicture)
{
    const QSize size(800, 640);
    const QByteArray bytes = test::progressiveJpeg(test::PictureFolder::noisyImage(size), {});
    const JpegDcScans scans = filterJpegDcScans(bytes);
    ASSERT_EQ(scans.outcome, JpegDcScans::Outcome::Filtered);
    PictureHeader header;
    header.format = PictureFormat::Jpeg;
    header.progressive = true;
    header.size = size;
    header.coefficientBytes = bytes.size();
    for (const bool cancelled : {false, true}) {
        const std::atomic<bool> flag = cancelled;
        const DecodeCancellation cancellation(&flag);
        EXPECT_EQ(decodeJpegEighthStrictly(scans.stream, size).isNull(), cancelled) << cancelled;
        QBuffer device;
        device.setData(bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        const std::optional<QImage> drawn = decodeFromDcScans(device, header, {100, 80});
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(drawn->isNull(), cancelled) << cancelled;
    }
}
