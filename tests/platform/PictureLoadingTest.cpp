// SPDX-License-Identifier: MIT
#include "platform/AutomationError.h"
#include "platform/DecodeCancellation.h"
#include "platform/NativePath.h"
#include "platform/Picture.h"
#include "platform/PictureDecodePool.h"
#include "platform/ThumbnailCache.h"
#include "platform/PictureHeader.h"
#include "tests/support/EncodedPicture.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/HostileContent.h"
#include "tests/support/PictureFolder.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace vk;
using vk::test::encoded;

namespace {

// ---- fixture content, made here byte by byte or with Qt's writers ----------------------

QImage solid(QSize size, QColor colour)
{
    // The image is RGB32, so it has no alpha to lose when it goes through the JPEG, BMP or GIF
    // writers.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}


// Quality and the other encoder settings come from the shared encoder, so tests compare decoded
// colours with a tolerance, since JPEG does not keep them exactly.
QByteArray jpeg(const QImage& image, bool progressive = false) { return encoded(image, "jpeg", progressive); }

// JPEG segment lengths and frame sizes are stored high byte first: 40000 is 0x9C40 and goes out as
// 9C 40. Only the low 16 bits of the value survive, so callers must stay within 0 to 65535.
void appendBe16(QByteArray& out, int v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

// BMP and GIF fields are stored low byte first, the reverse of JPEG: 300 is 0x012C and goes out as
// 2C 01. The masks cut the value to 16 bits, which appendLe32 relies on for each of its halves.
void appendLe16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// The argument is 64 bits wide so that file sizes and negative heights can be passed alike. A
// negative value comes out in two's complement: -48 gives D0 FF FF FF, which is how a top-down
// bitmap states its height.
void appendLe32(QByteArray& out, qint64 v)
{
    appendLe16(out, int(v & 0xFFFF));
    appendLe16(out, int((v >> 16) & 0xFFFF));
}

// Offset of the first segment with this marker in a JPEG, or -1.
qsizetype segmentAt(const QByteArray& jpegBytes, uchar marker)
{
    // The walk starts behind the two-byte start-of-image marker, which has no length field.
    // Needing four bytes at each step keeps the marker and length reads inside the array, so a cut
    // file ends the loop.
    qsizetype pos = 2;
    while (pos + 4 <= jpegBytes.size() && uchar(jpegBytes[pos]) == 0xFF) {
        const uchar m = uchar(jpegBytes[pos + 1]);
        // This test comes before the one for 0xDA, so the start-of-scan segment can itself be
        // looked up.
        if (m == marker)
            return pos;
        // Entropy-coded data follows the start-of-scan header and has no segment lengths to step
        // by, so the walk must stop here.
        if (m == 0xDA)
            break;
        // The stored length counts its own two bytes but not the two of the marker. A quantisation
        // table with length 67 therefore takes 69 bytes, and the next marker is 69 further on.
        pos += 2 + ((uchar(jpegBytes[pos + 2]) << 8) | uchar(jpegBytes[pos + 3]));
    }
    return -1;
}

// Takes out each segment with this marker that stands before the scan data. It works on its own
// copy, so the caller's array stays whole for other cases.
QByteArray withoutSegments(QByteArray jpegBytes, uchar marker)
{
    // Each removal shifts the bytes behind it, so the search starts over from the front instead of
    // going on from an old offset. It ends because every pass makes the array shorter.
    for (qsizetype at = segmentAt(jpegBytes, marker); at >= 0; at = segmentAt(jpegBytes, marker))
        jpegBytes.remove(at, 2 + ((uchar(jpegBytes[at + 2]) << 8) | uchar(jpegBytes[at + 3])));
    return jpegBytes;
}

// Puts the new segment directly behind the start-of-image marker, ahead of all the others, so a
// reader has to step over it to reach the frame header.
QByteArray withSegment(QByteArray jpegBytes, uchar marker, const QByteArray& payload)
{
    QByteArray segment;
    segment.append(char(0xFF));
    segment.append(char(marker));
    // The length includes its own two bytes and must fit in 16 bits, so a payload can have at most
    // 65533 bytes. The 60000 bytes used below give 60002.
    appendBe16(segment, int(payload.size() + 2));
    segment.append(payload);
    return jpegBytes.insert(2, segment);
}

// The frame and first scan header of a JPEG of any declared size, with a few bytes of data:
// what a hostile file needs to make a decoder allocate for its declared size. A first scan
// that leaves components out is followed by more scans, progressive or not.
QByteArray jpegHeaderOnly(int width, int height, bool progressive, bool firstScanHasAll = true)
{
    // Lengths are passed explicitly for these literals because several hold zero bytes, at which a
    // plain C string would end.
    QByteArray out("\xFF\xD8", 2);
    out.append("\xFF\xDB", 2);
    // 67 is two bytes of length, one of table number and precision, and 64 table entries. All
    // entries are 1, which is a valid table since zero is not allowed there.
    appendBe16(out, 67);
    out.append(char(0));
    out.append(QByteArray(64, char(1)));
    out.append(char(0xFF));
    // The frame marker alone tells the two kinds apart: 0xC2 is a progressive frame and 0xC0 a
    // baseline one. The rest of the frame header is the same for both.
    out.append(char(progressive ? 0xC2 : 0xC0));
    // 17 is eight fixed bytes plus three for each of the three components. Height comes before
    // width, the order that the zero-width case below counts on.
    appendBe16(out, 17);
    out.append(char(8));
    appendBe16(out, height);
    appendBe16(out, width);
    out.append(char(3));
    // Three bytes for each component: its number, its sampling factors and its quantisation table.
    // The first has 2 x 2 sampling and the other two 1 x 1, so colour is stored at half the width
    // and height.
    out.append("\x01\x22\x00\x02\x11\x00\x03\x11\x00", 9);
    out.append("\xFF\xDA", 2);
    // A scan header is six bytes plus two for each component in it: 8 for the first component
    // alone, 12 for all three. With one component only, a decoder must hold coefficients until the
    // later scans arrive, even for a baseline frame.
    if (!firstScanHasAll) {
        appendBe16(out, 8);
        out.append("\x01\x01\x00", 3);
    } else {
        appendBe16(out, 12);
        out.append("\x03\x01\x00\x02\x11\x03\x11", 7);
    }
    // The spectral range: DC alone for a progressive first scan, all 64 for a sequential one.
    out.append(progressive ? "\x00\x00\x00" : "\x00\x3F\x00", 3);
    // The filler holds no 0xFF, so nothing in it can be taken for a marker. With three components
    // in the scan the whole file is 306 bytes, whatever size it declares.
    out.append(QByteArray(200, char(0x55)));
    out.append("\xFF\xD9", 2);
    return out;
}

// A 24-bit BMP; `declared` overrides the size written in the header.
QByteArray bmp(const QImage& image, bool topDown = false, QSize declared = {})
{
    const QSize size = declared.isValid() ? declared : image.size();
    // Rows are padded to a multiple of four bytes. A width of 50 needs 150 bytes, and (150 + 3) /
    // 4 * 4 gives 152. The arithmetic is 64-bit so that large declared sizes do not overflow.
    const qint64 stride = (qint64(size.width()) * 3 + 3) / 4 * 4;
    QByteArray out("BM", 2);
    appendLe32(out, 54 + stride * size.height());
    appendLe32(out, 0);
    // The pixels start at byte 54, behind the 14-byte file header and the 40-byte information
    // header written next.
    appendLe32(out, 54);
    appendLe32(out, 40);
    appendLe32(out, size.width());
    // A negative height marks the rows as stored from the top down. The positive, usual form
    // stores the bottom row first, and the loop below must agree with this sign.
    appendLe32(out, topDown ? -qint64(size.height()) : size.height());
    appendLe16(out, 1);
    appendLe16(out, 24);
    appendLe32(out, 0);
    appendLe32(out, stride * size.height());
    appendLe32(out, 2835);
    appendLe32(out, 2835);
    appendLe32(out, 0);
    appendLe32(out, 0);
    // With a declared size only the 54 header bytes are made. This return also keeps the pixel
    // loop from reading the image, which callers then pass as null.
    if (declared.isValid())
        return out;
    for (int row = 0; row < size.height(); ++row) {
        // For a bottom-up picture 48 rows high, the first row written is y = 47 and the last is y
        // = 0.
        const int y = topDown ? row : size.height() - 1 - row;
        QByteArray line;
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // A 24-bit bitmap stores blue first and red last.
            line.append(char(qBlue(c)));
            line.append(char(qGreen(c)));
            line.append(char(qRed(c)));
        }
        line.append(QByteArray(stride - line.size(), '\0'));
        out.append(line);
    }
    return out;
}

// A GIF with a 256-colour table. The LZW stream sends a clear code often enough that codes
// stay 9 bits wide, which every decoder reads the same way.
QByteArray gif(QSize size, const QList<QColor>& palette, const std::function<int(int, int)>& index)
{
    QByteArray out("GIF89a", 6);
    appendLe16(out, size.width());
    appendLe16(out, size.height());
    // The top bit says that a global colour table follows, and the low three bits give its size as
    // 2 to the power 7 + 1, or 256 entries. The loop below must therefore write all 256.
    out.append(char(0xF7));
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        // Entries beyond the given palette are filled with black, so a one-colour palette still
        // makes a full table.
        const QColor c = i < palette.size() ? palette[i] : QColor(Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    out.append(char(0x2C));
    appendLe16(out, 0);
    appendLe16(out, 0);
    appendLe16(out, size.width());
    appendLe16(out, size.height());
    out.append(char(0));
    // The smallest code size is 8 bits, which makes 256 the clear code, 257 the end code and 9
    // bits the first code width.
    out.append(char(8));

    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    // Codes are packed from the lowest bit up. The opening clear code, 256, gives a byte 00 and
    // leaves one bit set; an index 0 after it completes the byte 01 and leaves two bits. At most 7
    // bits wait between calls, so 16 are the most ever held.
    auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    int sinceClear = 0;
    put(256);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // A decoder adds a table entry for each code after the first, starting at 258. 200
            // codes reach entry 456, well short of the 512 at which codes would grow to 10 bits,
            // so a clear code every 200 pixels holds the width at 9.
            if (sinceClear == 200) {
                put(256);
                sinceClear = 0;
            }
            put(index(x, y));
            ++sinceClear;
        }
    }
    put(257);
    // Bits left over after the end code still need a byte of their own; the unused high bits are
    // zero.
    if (bitCount > 0)
        data.append(char(bits & 0xFF));
    // A data block states its length in one byte, so it holds 255 bytes at most: 600 bytes go out
    // as blocks of 255, 255 and 90. The zero-length block after the loop ends the image data.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

QByteArray solidGif(QSize size, QColor colour)
{
    return gif(size, {colour}, [](int, int) { return 0; });
}

// Compares each channel by itself, because JPEG coding and scaling both shift colours a little.
// With the default tolerance an expected red of 200 accepts 176 to 224.
bool near(QRgb pixel, QColor expected, int tolerance = 24)
{
    return qAbs(qRed(pixel) - expected.red()) <= tolerance && qAbs(qGreen(pixel) - expected.green()) <= tolerance
        && qAbs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// A QRgb would print as one large integer in a failure message, so the tests pass it through here
// to show its channels.
QString describe(QRgb pixel)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// Load's error number, 0 when it loaded.
int loadError(const QString& path)
{
    // Only AutomationError is turned into a number. Any other exception goes on to the test
    // framework and fails the test, so an unexpected kind of error cannot pass for a refusal.
    try {
        Picture::load(path);
        return 0;
    } catch (const AutomationError& e) {
        return e.number();
    }
}

class PictureLoadingTest : public ::testing::Test {
protected:
    // Writes the bytes under the test's own folder and returns the full path. The check is an
    // EXPECT because ASSERT returns without a value and cannot be used in a function that returns
    // one. The file is flushed and closed when it goes out of scope, before the caller can load
    // it.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The test framework builds a new fixture for each test, so each has its own empty folder and
    // file names may repeat between tests. The folder is removed with the fixture.
    QTemporaryDir m_dir;
};

// ---- header sniffing -------------------------------------------------------------------

TEST_F(PictureLoadingTest, HeaderSniffsContentAndLeavesThePositionAlone)
{
    const QImage image = test::PictureFolder::quadrants(QSize(64, 48));
    // The size and the progressive flag are compared only when a format is expected. For unknown
    // content the size is left empty and just has to come with an invalid header.
    struct Case {
        const char* name;
        QByteArray bytes;
        PictureFormat format;
        QSize size;
        bool progressive;
    };
    // The sequential JPEG with one scan per component expects the progressive flag to be set: the
    // flag stands for a picture whose coefficients must all be held at once, not for the frame
    // marker alone.
    const QList<Case> cases = {
        {"baseline jpeg", jpeg(image), PictureFormat::Jpeg, {64, 48}, false},
        {"progressive jpeg", jpeg(image, true), PictureFormat::Jpeg, {64, 48}, true},
        {"jpeg behind a 60 KiB segment", withSegment(jpeg(image), 0xE2, QByteArray(60000, 'x')),
         PictureFormat::Jpeg, {64, 48}, false},
        {"huge progressive header", jpegHeaderOnly(40000, 30000, true), PictureFormat::Jpeg, {40000, 30000}, true},
        {"sequential jpeg in one scan per component", jpegHeaderOnly(300, 200, false, false), PictureFormat::Jpeg,
         {300, 200}, true},
        {"bottom-up bmp", bmp(image), PictureFormat::Bmp, {64, 48}, false},
        {"top-down bmp", bmp(image, true), PictureFormat::Bmp, {64, 48}, false},
        {"gif", solidGif({30, 20}, Qt::red), PictureFormat::Gif, {30, 20}, false},
        {"png", encoded(image, "png"), PictureFormat::Unknown, {}, false},
        {"jpeg magic alone", QByteArray("\xFF\xD8\xFF", 3), PictureFormat::Unknown, {}, false},
        {"empty", QByteArray(), PictureFormat::Unknown, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five bytes stand before the picture and reading starts behind them. A reader that went
        // to the start of the device, or came back to position 0, would fail here.
        QByteArray bytes = "12345" + c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        buffer.seek(5);
        const PictureHeader header = readPictureHeader(buffer);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.valid(), c.format != PictureFormat::Unknown);
        if (header.valid()) {
            EXPECT_EQ(header.size, c.size);
            EXPECT_EQ(header.progressive, c.progressive);
        }
        EXPECT_EQ(buffer.pos(), 5);
    }
}

TEST_F(PictureLoadingTest, EstimateChargesWhatEachDecoderReallyBuffers)
{
    // The array is taken by value because the buffer needs one that lives and can be pointed to
    // while the header is read. The header outlives both, as it is used after the call.
    auto headerOf = [](QByteArray bytes) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return readPictureHeader(buffer);
    };
    const QSize cell(133, 120);
    const PictureHeader baseline = headerOf(jpegHeaderOnly(4000, 3000, false));
    const PictureHeader progressive = headerOf(jpegHeaderOnly(4000, 3000, true));
    // Scaled DCT decoding keeps about an eighth of each side; a progressive frame keeps
    // every coefficient of the full size.
    EXPECT_LT(estimatedDecodeBytes(baseline, cell), 4 << 20);
    // Its rows go one at a time into the averaging: less than the picture scaled down to an eighth.
    EXPECT_LT(estimatedDecodeBytes(baseline, cell), (4000 / 8) * (3000 / 8) * 4);
    // Coefficients take two bytes each, so even one per pixel for brightness alone comes to
    // 24000000 bytes here. The small cell must not bring the estimate down.
    EXPECT_GT(estimatedDecodeBytes(progressive, cell), 4000 * 3000 * 2);
    // The image is null because a declared size makes the helper write headers only, which is all
    // the estimate needs.
    EXPECT_GT(estimatedDecodeBytes(headerOf(bmp({}, false, {4000, 3000})), cell), 4000 * 3000 * 4);
    // Palette indices are held while they are turned into 32-bit pixels.
    EXPECT_GT(estimatedDecodeBytes(headerOf(test::hostile::bmp({.width = 4000, .height = 3000, .bitsPerPixel = 8})), cell),
              4000 * 3000 * 5);
    // A first scan of DC coefficients spends at least a bit on each 8 x 8 block; a file too short
    // for that is cut short, whatever libjpeg would make of it.
    EXPECT_GT(progressive.minimumBytes, 4000 * 3000 / 64 / 8);

    // Both headers declare the same size and differ only in the frame marker. That alone puts the
    // progressive one over the limit for a small cell while the baseline one stays under it.
    EXPECT_GT(estimatedDecodeBytes(headerOf(jpegHeaderOnly(40000, 40000, true)), cell), PictureDecodeLimitBytes);
    EXPECT_LT(estimatedDecodeBytes(headerOf(jpegHeaderOnly(40000, 40000, false)), cell), PictureDecodeLimitBytes);
    // Drawing the same baseline picture at full size is another matter.
    EXPECT_GT(estimatedDecodeBytes(headerOf(jpegHeaderOnly(40000, 40000, false)), {40000, 40000}),
              PictureDecodeLimitBytes);
}

// ---- loading hostile files -------------------------------------------------------------

// Run-length data that ends the bitmap at once leaves every pixel unwritten: they must show the
// palette's first colour (black here), never what the memory they were given held before (here
// freed blocks full of index 0xAB, a grey, of the very size the picture takes).
TEST_F(PictureLoadingTest, PixelsThatRunLengthDataNeverReachesAreTheFirstColourNotOldMemory)
{
    const QSize size(64, 64);
    const Picture picture = Picture::load(write(
        "rle.bmp", test::hostile::bmp({.width = size.width(), .height = size.height(), .bitsPerPixel = 8,
                                       .compression = 1, .pixels = QByteArray("\0\1", 2)})));
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Each of these images is freed at once, leaving blocks of 4096 bytes filled with 0xAB for
        // the allocator to hand out again. Several blocks and several attempts make it likely that
        // the decoder gets one of them.
        for (int i = 0; i < 16; ++i)
            QImage(size, QImage::Format_Indexed8).fill(0xAB);
        // Converting to 32 bits first lets the loop compare real colours, whatever format render
        // gives. The mask in the comparison drops the alpha byte, which is not zero in an opaque
        // black pixel.
        const QImage image = picture.render(size).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), size);
        int notBlack = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                notBlack += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        EXPECT_EQ(notBlack, 0) << "attempt " << attempt;
    }
}

TEST_F(PictureLoadingTest, HostileFilesAreRefusedOrRenderEmpty)
{
    const QImage photo = test::PictureFolder::noisyImage(QSize(96, 64));
    const QByteArray goodJpeg = jpeg(solid(QSize(96, 64), QColor(200, 40, 40)));
    const QByteArray busyJpeg = jpeg(photo);
    const QByteArray goodGif = solidGif(QSize(40, 30), QColor(0, 0, 255));
    const QByteArray goodBmp = bmp(solid(QSize(50, 40), QColor(0, 160, 0)));
    QByteArray zeroWidth = goodJpeg;
    // From the start of the frame segment there are two bytes of marker, two of length, one of
    // precision and two of height, so the width is at offsets 7 and 8. The scan for 0xC0 only
    // works because this JPEG is a baseline one.
    zeroWidth[segmentAt(zeroWidth, 0xC0) + 7] = 0;
    zeroWidth[segmentAt(zeroWidth, 0xC0) + 8] = 0;
    QByteArray randomBytes(4096, '\0');
    // The fixed seed gives the same bytes on every run. Writing an x over the first byte rules out
    // a match with the opening bytes of a JPEG, BMP or GIF.
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(randomBytes.data()), randomBytes.size() / 4);
    randomBytes[0] = 'x';

    // Must stay 0, the value loadError returns when nothing was thrown.
    const int Loads = 0;
    // There are three outcomes: an error from load, a picture that loads but renders as a null
    // image, and one that renders in the given colour. The second covers files whose header is
    // sound but whose data is incomplete.
    struct Case {
        const char* name;
        QString fileName;
        QByteArray bytes;
        int error;       // from load, Loads when it loads
        QColor rendered; // invalid: render must give a null image
    };
    // File names and contents are mixed on purpose. A JPEG named .bmp loads while a PNG named .jpg
    // is refused, so the content decides. The two baseline and progressive files declaring
    // 40000x40000 also part ways: the progressive one is refused by load, the baseline one only
    // fails to render.
    const QList<Case> cases = {
        {"zero-byte file", "empty.jpg", {}, AutomationError::InvalidPicture, {}},
        {"random bytes", "noise.jpg", randomBytes, AutomationError::InvalidPicture, {}},
        {"png content named .jpg", "png.jpg", encoded(photo, "png"), AutomationError::InvalidPicture, {}},
        {"jpeg with a zero width", "zero.jpg", zeroWidth, AutomationError::InvalidPicture, {}},
        {"progressive jpeg declaring 40000x40000", "bomb.jpg", jpegHeaderOnly(40000, 40000, true),
         AutomationError::InvalidPicture, {}},
        {"sequential jpeg in separate scans declaring 40000x40000", "scans.jpg",
         jpegHeaderOnly(40000, 40000, false, false), AutomationError::InvalidPicture, {}},
        {"bmp declaring 12000x12000", "bomb.bmp", bmp({}, false, {12000, 12000}), AutomationError::InvalidPicture, {}},
        {"jpeg named .bmp", "photo.bmp", goodJpeg, Loads, QColor(200, 40, 40)},
        {"jpeg", "photo.jpg", goodJpeg, Loads, QColor(200, 40, 40)},
        {"jpeg followed by other data", "motion.jpg", goodJpeg + QByteArray(9000, 'z'), Loads, QColor(200, 40, 40)},
        {"progressive jpeg", "progressive.jpg", jpeg(solid(QSize(96, 64), QColor(200, 40, 40)), true), Loads,
         QColor(200, 40, 40)},
        {"bmp", "picture.bmp", goodBmp, Loads, QColor(0, 160, 0)},
        {"top-down bmp", "topdown.bmp", bmp(solid(QSize(50, 40), QColor(0, 160, 0)), true), Loads,
         QColor(0, 160, 0)},
        {"gif", "picture.gif", goodGif, Loads, QColor(0, 0, 255)},
        {"jpeg cut in its scan data", "cut.jpg", busyJpeg.left(busyJpeg.size() * 6 / 10), Loads, {}},
        {"jpeg missing only its EOI", "noeoi.jpg", busyJpeg.chopped(2), Loads, {}},
        {"jpeg without quantisation tables", "nodqt.jpg", withoutSegments(goodJpeg, 0xDB), Loads, {}},
        {"baseline jpeg declaring 40000x40000 in 300 bytes", "lie.jpg", jpegHeaderOnly(40000, 40000, false), Loads,
         {}},
        {"bmp cut in its pixels", "cut.bmp", goodBmp.chopped(300), Loads, {}},
        {"gif cut in its image data", "cut.gif", goodGif.left(goodGif.size() - 40), Loads, {}},
        {"gif without its trailer", "notrailer.gif", goodGif.chopped(1), Loads, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.fileName, c.bytes);
        // The load must succeed or fail as listed before the case goes on, because the next load
        // is not guarded and would throw out of the test.
        ASSERT_EQ(loadError(path), c.error);
        if (c.error != Loads)
            continue;
        const Picture picture = Picture::load(path);
        const QImage image = picture.render(QSize(133, 120));
        if (!c.rendered.isValid()) {
            EXPECT_TRUE(image.isNull()) << "a picture with missing data must leave the cell empty";
            continue;
        }
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(133, 120));
        // This is the middle of the 133 x 120 cell. One pixel is enough, since the cases with a
        // colour are all filled with that single colour.
        const QRgb centre = image.pixel(66, 60);
        EXPECT_TRUE(near(centre, c.rendered)) << qPrintable(describe(centre));
    }
}

TEST_F(PictureLoadingTest, MissingFilesAndNonRegularFilesAreRefused)
{
    // A folder and a missing file give different errors: the folder exists but is not a regular
    // file, so it is an access error and not a file that was not found.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.jpg"));
    EXPECT_EQ(loadError(m_dir.filePath("folder.jpg")), AutomationError::PathFileAccessError);
    EXPECT_EQ(loadError(m_dir.filePath("missing.jpg")), AutomationError::FileNotFound);
    EXPECT_EQ(loadError(m_dir.filePath("missing/deeper.jpg")), AutomationError::FileNotFound);
    EXPECT_EQ(loadError(QString()), AutomationError::FileNotFound);
    // A NUL would cut the name short at the system call and open another file.
    write("real.jpg", jpeg(solid(QSize(8, 8), Qt::red)));
    // The file real.jpg exists, so a name cut at the NUL would load and give 0. The whole name has
    // to be refused instead.
    EXPECT_EQ(loadError(m_dir.filePath(QStringLiteral("real.jpg") + QChar(0) + QStringLiteral("x"))),
              AutomationError::FileNotFound);
    QString error;
    // Unlike load, tryLoad throws nothing here: it returns a null picture and puts the standard
    // text for the error number in the string.
    EXPECT_TRUE(Picture::tryLoad(m_dir.filePath("missing.jpg"), &error).isNull());
    EXPECT_EQ(error, AutomationError::standardDescription(AutomationError::FileNotFound));
}

TEST_F(PictureLoadingTest, FifoNamedLikeAPhotoIsRefusedWithoutBlocking)
{
    const QByteArray fifo = QFile::encodeName(m_dir.filePath("pipe.jpg"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, so the load runs on a thread of its
    // own and this one can time the wait.
    auto outcome = std::async(std::launch::async, [&] { return loadError(QString::fromLocal8Bit(fifo)); });
    if (outcome.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Give the stuck reader a writer that closes at once, so the test can end.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        ADD_FAILURE() << "loading a FIFO blocked";
    }
    // This also waits for the loading thread to end. It comes after the rescue above, as otherwise
    // a blocked load would hang the test here.
    EXPECT_EQ(outcome.get(), AutomationError::PathFileAccessError);
}

TEST_F(PictureLoadingTest, NamesThatAreNotUtf8StillOpen)
{
    // The name combines a leading dash, a line break and the byte 0xFF, which cannot occur in
    // UTF-8. It is made with system calls because it has to reach the file system byte for byte.
    const QByteArray raw = QFile::encodeName(m_dir.path()) + "/-lead\nline\xff.jpg";
    const QByteArray bytes = jpeg(solid(QSize(40, 30), QColor(250, 200, 0)));
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    // QTemporaryDir cannot remove a name Qt cannot spell, so it goes by its bytes.
    const std::unique_ptr<const char, void (*)(const char*)> removeAtEnd(raw.constData(),
                                                                         [](const char* name) { ::unlink(name); });
    // The check may return from the test, but the guard above is already in place and removes the
    // file even then. The name it points to belongs to an array declared earlier, which therefore
    // outlives it.
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);

    // The decoded path has to lead load back to the same bytes, the 0xFF included, or the picture
    // could not be found.
    const QString path = NativePath::decode(raw);
    // Qt's own conversion of this name reaches no file, so this goes through the raw bytes.
    EXPECT_FALSE(QFileInfo::exists(path));
    const Picture picture = Picture::load(path);
    EXPECT_EQ(picture.size(), QSize(40, 30));
    const QImage image = picture.render(QSize(20, 15));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(near(image.pixel(10, 7), QColor(250, 200, 0))) << qPrintable(describe(image.pixel(10, 7)));
}

// ---- rendering -------------------------------------------------------------------------

TEST_F(PictureLoadingTest, RenderStretchesToExactlyTheRequestedPixels)
{
    const QImage picture = test::PictureFolder::quadrants(QSize(200, 100));
    const QStringList paths = {
        write("q.jpg", jpeg(picture)),
        write("qp.jpg", jpeg(picture, true)),
        write("q.bmp", bmp(picture)),
        write("q.gif", gif(QSize(200, 100), {Qt::red, Qt::green, Qt::blue, Qt::white},
                           [](int x, int y) { return (x < 100 ? 0 : 1) + (y < 50 ? 0 : 2); })),
    };
    // The sizes cover shrinking, enlarging, the picture's own size, a single pixel and a shape far
    // from the picture's 2 to 1. Each must come out exactly as asked.
    const QList<QSize> sizes = {{133, 120}, {266, 240}, {1, 1}, {7, 300}, {640, 480}, {200, 100}};
    for (const QString& path : paths) {
        const Picture loaded = Picture::load(path);
        EXPECT_EQ(loaded.size(), QSize(200, 100));
        for (const QSize& size : sizes) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2x%3")
                                        .arg(QFileInfo(path).fileName())
                                        .arg(size.width())
                                        .arg(size.height())));
            const QImage image = loaded.render(size);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), size);
            if (size.width() < 100 || size.height() < 100)
                continue; // too few pixels to tell the corners apart after filtering
            // Stretched, not fitted: every corner of the cell holds its quadrant's colour.
            const int r = size.width() - 3;
            const int b = size.height() - 3;
            EXPECT_TRUE(near(image.pixel(2, 2), Qt::red)) << qPrintable(describe(image.pixel(2, 2)));
            EXPECT_TRUE(near(image.pixel(r, 2), Qt::green)) << qPrintable(describe(image.pixel(r, 2)));
            EXPECT_TRUE(near(image.pixel(2, b), Qt::blue)) << qPrintable(describe(image.pixel(2, b)));
            EXPECT_TRUE(near(image.pixel(r, b), Qt::white)) << qPrintable(describe(image.pixel(r, b)));
        }
    }
}

TEST_F(PictureLoadingTest, ExifOrientationTurnsThePictureAndKeepsTheRequestedSize)
{
    const QByteArray stored = jpeg(test::PictureFolder::quadrants(QSize(64, 32))); // red green / blue white
    // The displayed size is the one after turning, so orientations 6 and 8 swap the stored 64 x
    // 32. The colours are those seen in the corners once the picture is upright.
    struct Case {
        int orientation;
        QSize displayed;
        QColor topLeft, topRight, bottomLeft, bottomRight;
    };
    // Orientation 3 is a half turn. For 6 the picture is shown turned clockwise, which brings the
    // stored bottom left, blue, to the top left. For 8 it is turned the other way, which brings
    // the stored top right, green, there.
    const QList<Case> cases = {
        {1, {64, 32}, Qt::red, Qt::green, Qt::blue, Qt::white},
        {3, {64, 32}, Qt::white, Qt::blue, Qt::green, Qt::red},
        {6, {32, 64}, Qt::blue, Qt::red, Qt::white, Qt::green},
        {8, {32, 64}, Qt::green, Qt::white, Qt::red, Qt::blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QString name = QStringLiteral("o%1.jpg").arg(c.orientation);
        const Picture picture = Picture::load(write(name, test::withExifOrientation(stored, c.orientation)));
        EXPECT_EQ(picture.size(), c.displayed);
        // The first size keeps the displayed shape and the other two distort it. The requested
        // size applies to the turned picture, so a size swapped along with the sides would fail
        // the check below.
        for (const QSize& size : {c.displayed * 4, QSize(133, 120), QSize(90, 200)}) {
            const QImage image = picture.render(size);
            ASSERT_FALSE(image.isNull());
            ASSERT_EQ(image.size(), size);
            const int r = size.width() - 3;
            const int b = size.height() - 3;
            EXPECT_TRUE(near(image.pixel(2, 2), c.topLeft)) << qPrintable(describe(image.pixel(2, 2)));
            EXPECT_TRUE(near(image.pixel(r, 2), c.topRight)) << qPrintable(describe(image.pixel(r, 2)));
            EXPECT_TRUE(near(image.pixel(2, b), c.bottomLeft)) << qPrintable(describe(image.pixel(2, b)));
            EXPECT_TRUE(near(image.pixel(r, b), c.bottomRight)) << qPrintable(describe(image.pixel(r, b)));
        }
    }
}

TEST_F(PictureLoadingTest, OnePictureRendersFromManyThreadsAtOnce)
{
    const Picture picture = Picture::load(write("shared.jpg", jpeg(test::PictureFolder::noisyImage(QSize(320, 240)))));
    const QImage expected = picture.render(QSize(133, 120));
    ASSERT_FALSE(expected.isNull());
    // The 64 elements only set the number of renders; their values are ignored. The call returns
    // when all are done, so the picture may be captured by reference.
    QList<int> runs(64);
    const QList<QImage> images =
        QtConcurrent::blockingMapped(runs, [&picture](int) { return picture.render(QSize(133, 120)); });
    for (const QImage& image : images)
        EXPECT_EQ(image, expected);
}

// A decode on a thread whose cancellation flag is set reads nothing and comes out null, whatever
// the kind of picture; with the flag clear, or once its scope is over, the picture decodes whole.
TEST_F(PictureLoadingTest, ACancelledDecodeComesOutNullAndOnlyOnItsThread)
{
    const QImage noisy = test::PictureFolder::noisyImage(QSize(320, 240));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"JPEG", jpeg(noisy)}, {"BMP", bmp(noisy)}, {"GIF", test::PictureFolder::gifBytes()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = Picture::load(write(QStringLiteral("cancelled.") + QLatin1String(c.name), c.bytes));
        const QImage whole = picture.renderPicture(QSize(133, 120));
        ASSERT_FALSE(whole.isNull());
        // The flag is declared outside the scope because the cancellation object is given its
        // address and must not outlive it.
        std::atomic<bool> cancelled = false;
        {
            const DecodeCancellation cancellation(&cancelled);
            EXPECT_EQ(picture.renderPicture(QSize(133, 120)), whole) << "not cancelled yet";
            // The flag is left set from here on. The last check below therefore shows that the end
            // of the scope, and not a cleared flag, is what lets this thread decode again.
            cancelled = true;
            EXPECT_TRUE(picture.renderPicture(QSize(133, 120)).isNull());
            // Another thread's decode is not this one's.
            EXPECT_EQ(std::async(std::launch::async, [&] { return picture.renderPicture(QSize(133, 120)); }).get(), whole);
        }
        EXPECT_EQ(picture.renderPicture(QSize(133, 120)), whole) << "after the scope";
    }
}

// ---- the page decoder ------------------------------------------------------------------

TEST_F(PictureLoadingTest, PoolAnswersInRequestOrderWithNullsForFailures)
{
    // Five colours and seven kinds of file share no factor, so 25 requests give each kind changing
    // colours and a result in the wrong place is likely to show.
    const QList<QColor> colours = {QColor(220, 30, 30), QColor(30, 200, 30), QColor(30, 30, 220),
                                   QColor(230, 230, 30), QColor(30, 220, 220)};
    const QByteArray busy = jpeg(test::PictureFolder::noisyImage(QSize(64, 64)));
    QList<PictureDecodePool::Request> requests;
    // The list runs parallel to the requests. An invalid colour stands for a null image.
    QList<QColor> expected; // invalid for a request that must fail
    for (int i = 0; i < 25; ++i) {
        const QColor colour = colours[i % colours.size()];
        QString path;
        switch (i % 7) {
        case 0: path = write(QStringLiteral("%1.jpg").arg(i), jpeg(solid(QSize(300, 200), colour))); break;
        case 1: path = write(QStringLiteral("%1.bmp").arg(i), bmp(solid(QSize(30, 20), colour))); break;
        case 2: path = write(QStringLiteral("%1.gif").arg(i), solidGif(QSize(30, 20), colour)); break;
        case 3: path = m_dir.filePath(QStringLiteral("gone%1.jpg").arg(i)); break;
        case 4: path = write(QStringLiteral("%1.jpg").arg(i), busy.chopped(busy.size() / 3)); break;
        case 5: path = write(QStringLiteral("%1.jpg").arg(i), encoded(solid(QSize(30, 20), colour), "png")); break;
        default: path = write(QStringLiteral("%1.jpg").arg(i), jpeg(solid(QSize(300, 200), colour), true)); break;
        }
        requests.append({path, QSize(133, 120)});
        // Remainders 3 to 5 are the missing file, the JPEG cut short by a third and the PNG named
        // .jpg. That makes 10 of the 25 requests fail, among others that must still succeed.
        expected.append(i % 7 >= 3 && i % 7 <= 5 ? QColor() : colour);
    }
    // The threads are declared before the pool that borrows them, so they are destroyed after it.
    QThreadPool workers;
    workers.setMaxThreadCount(PictureDecodePool::defaultThreadCount());
    PictureDecodePool pool(workers);
    QList<QFuture<QImage>> futures = pool.start(requests).futures;
    // The loop uses one index for both lists, so the sizes must match before it starts.
    ASSERT_EQ(futures.size(), requests.size());
    for (int i = 0; i < futures.size(); ++i) {
        SCOPED_TRACE(i);
        // Waits for this one request. Going through the futures in order works however the decodes
        // finish, since each future belongs to the request with its index.
        const QImage image = futures[i].result();
        if (!expected[i].isValid()) {
            EXPECT_TRUE(image.isNull());
            continue;
        }
        ASSERT_EQ(image.size(), QSize(133, 120));
        EXPECT_TRUE(near(image.pixel(66, 60), expected[i])) << qPrintable(describe(image.pixel(66, 60)));
    }
    EXPECT_GE(PictureDecodePool::defaultThreadCount(), 2) << "one slow picture must not hold up the page";
}

TEST_F(PictureLoadingTest, PoolKeepsDecodesWithinItsBudget)
{
    QList<PictureDecodePool::Request> requests;
    for (int i = 0; i < 12; ++i)
        requests.append({write(QStringLiteral("%1.bmp").arg(i), bmp(solid(QSize(600, 400), QColor(10 * i, 90, 90)))),
                         QSize(133, 120)});
    // All twelve files have the same size and format, so the first one's estimate holds for every
    // one of them.
    const qint64 each = Picture::load(requests.first().path).estimatedDecodeBytes(QSize(133, 120));
    ASSERT_GT(each, 600 * 400 * 4);

    struct Case {
        qint64 budget;
        qint64 expectedPeakAtMost;
    };
    // Room for one and a half: decodes take turns. Room for less than one: each still runs, alone;
    // so it does with no budget at all or a negative one.
    for (const Case& c : {Case{each * 3 / 2, each}, Case{each / 2, each / 2}, Case{0, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(c.budget);
        QThreadPool workers;
        // More threads than the budget has room for, so it is the budget and not the number of
        // threads that holds decodes back.
        workers.setMaxThreadCount(6);
        PictureDecodePool pool(workers, c.budget);
        const QList<QFuture<QImage>> futures = pool.start(requests).futures;
        for (int i = 0; i < futures.size(); ++i) {
            const QImage image = futures[i].result();
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(near(image.pixel(5, 5), QColor(10 * i, 90, 90)));
        }
        // Read only after every future has its result, so the peak covers the whole batch. The
        // check that it is above zero shows that reservations were made at all.
        EXPECT_LE(pool.peakReservedBytes(), c.expectedPeakAtMost);
        EXPECT_GT(pool.peakReservedBytes(), 0);
    }
}

TEST_F(PictureLoadingTest, PoolTakesOverWorkMadeAheadAndDropsWhatIsNoLongerWanted)
{
    const QByteArray busy = jpeg(test::PictureFolder::noisyImage(QSize(800, 600)));
    const int threads = PictureDecodePool::defaultThreadCount();
    QList<PictureDecodePool::Request> requests;
    // Three times as many requests as threads, so part of the batch is still waiting when it is
    // asked for again or dropped.
    for (int i = 0; i < 3 * threads; ++i)
        requests.append({write(QStringLiteral("%1.jpg").arg(i), busy), QSize(133, 120)});
    const QImage expected = Picture::load(requests.first().path).render(QSize(133, 120));
    QThreadPool workers;
    workers.setMaxThreadCount(threads);

    {
        SCOPED_TRACE("asked for while being made ahead");
        PictureDecodePool pool(workers);
        // What was finished before it was asked for is found in memory.
        pool.memoryCache().setCapacity(qint64(64) << 20);
        // The same requests are started twice, first in the background and then at the default
        // priority. Whether a picture is waiting, being decoded or finished when the second call
        // comes, it must not be decoded again.
        const PictureDecodePool::Batch ahead = pool.start(requests, PictureDecodePool::Priority::Background);
        const PictureDecodePool::Batch asked = pool.start(requests);
        for (const QFuture<QImage>& future : asked.futures)
            EXPECT_EQ(future.result(), expected);
        // Work made ahead may still be running when the last result arrives, so the count is read
        // only once the background is quiet.
        pool.waitForBackground();
        EXPECT_EQ(pool.decodedCount(), quint64(requests.size())) << "each picture is made once";
    }
    {
        SCOPED_TRACE("dropped at once");
        PictureDecodePool pool(workers);
        PictureDecodePool::Batch ahead = pool.start(requests, PictureDecodePool::Priority::Background);
        // No result is read before the drop, so what was made can only be what the threads had
        // picked up by then, at most one picture for each.
        ahead.drop();
        pool.waitForBackground();
        // Only what the background threads had already begun was made.
        EXPECT_LE(pool.decodedCount(), quint64(threads));
        qsizetype made = 0;
        // Dropped requests still have to finish their futures, with a null image, or this loop
        // would wait for ever. The number of real images must then agree with the pool's own
        // count.
        for (const QFuture<QImage>& future : ahead.futures)
            made += future.result().isNull() ? 0 : 1;
        EXPECT_EQ(made, qsizetype(pool.decodedCount()));
    }
}

// A thumbnail made for one size is never served for another, as when the control moves to a
// denser screen (twice the device pixels) and back: each size is decoded once, then found.
// With its shape kept a picture is made at the part of the box it covers, and kept under that
// size: another box it covers as much of finds it made.
TEST_F(PictureLoadingTest, PoolServesAThumbnailOnlyAtTheSizeItWasMadeFor)
{
    const QString path = write("photo.jpg", jpeg(solid(QSize(640, 480), QColor(30, 200, 30))));
    QThreadPool workers;
    PictureDecodePool pool(workers);
    pool.memoryCache().setCapacity(qint64(16) << 20);
    constexpr PictureFit Stretch = PictureFit::Stretch;
    constexpr PictureFit Kept = PictureFit::KeepAspectRatio;
    // The counts are running totals over the whole list, so the order of the entries matters: a
    // total that does not rise means the picture was found in memory.
    const struct {
        QSize pixels;
        quint64 decodedAfter;
        PictureFit fit = PictureFit::Stretch;
        QSize made = {}; // the pixels asked for, unless given
    } requests[] = {{{133, 120}, 1}, {{266, 240}, 2}, {{133, 120}, 2}, {{200, 180}, 3}, {{266, 240}, 3},
                    {{133, 120}, 4, Kept, {133, 100}}, {{133, 120}, 4, Stretch}, {{133, 100}, 4, Kept, {133, 100}},
                    {{120, 133}, 5, Kept, {120, 90}}};
    for (const auto& r : requests) {
        SCOPED_TRACE(testing::Message() << r.pixels.width() << "x" << r.pixels.height() << " fit " << int(r.fit));
        // Waiting for the result before the next request keeps the decodes apart, so the count
        // below is exact.
        const QImage image = pool.start({{path, r.pixels, {}, r.fit}}).futures.first().result();
        EXPECT_EQ(image.size(), r.made.isEmpty() ? r.pixels : r.made);
        EXPECT_EQ(pool.decodedCount(), r.decodedAfter);
    }
}

TEST(ThumbnailCache, KeepsTheMostRecentlyUsedWithinItsCapacityUnderFileVersionAndSize)
{
    const auto image = [](int side, QRgb colour) {
        QImage i(side, side, QImage::Format_RGB32);
        i.fill(colour);
        return i;
    };
    const FileIdentity a{1, 10, 100, 1000, 1000};
    const QSize cell(10, 10);
    // 10 x 10 pixels of four bytes make 400, so the capacity of 1000 holds two such images (800
    // bytes) but not three (1200).
    const QImage tenByTen = image(10, qRgb(1, 2, 3)); // 400 bytes
    ThumbnailCache cache(1000);
    cache.insert({a, cell}, tenByTen);
    EXPECT_EQ(cache.find({a, cell}), tenByTen);

    // Another version, another file or another size is another thumbnail.
    FileIdentity touched = a;
    touched.modifiedNs += 1;
    FileIdentity changed = a;
    changed.changedNs += 1;
    FileIdentity resized = a;
    resized.size += 1;
    FileIdentity other = a;
    other.inode += 1;
    for (const ThumbnailCache::Key& key : {ThumbnailCache::Key{touched, cell}, ThumbnailCache::Key{changed, cell},
                                           ThumbnailCache::Key{resized, cell}, ThumbnailCache::Key{other, cell},
                                           ThumbnailCache::Key{a, QSize(10, 11)}})
        EXPECT_TRUE(cache.find(key).isNull());

    // Room for two: the one used least recently goes.
    cache.insert({other, cell}, image(10, qRgb(4, 5, 6)));
    // This lookup is part of the set-up as well as a check: it makes the first image the more
    // recently used one, so the next insert pushes out the other. Without it the first would go.
    ASSERT_FALSE(cache.find({a, cell}).isNull());
    cache.insert({touched, cell}, image(10, qRgb(7, 8, 9)));
    EXPECT_FALSE(cache.find({a, cell}).isNull());
    EXPECT_TRUE(cache.find({other, cell}).isNull());
    EXPECT_LE(cache.bytesUsed(), 1000);

    // One larger than the whole capacity is not kept, and pushes nothing out.
    cache.insert({resized, cell}, image(20, qRgb(0, 0, 0)));
    EXPECT_TRUE(cache.find({resized, cell}).isNull());
    EXPECT_FALSE(cache.find({a, cell}).isNull());

    // Lowering the capacity must act on what is already held, not just on later inserts.
    cache.setCapacity(0);
    EXPECT_TRUE(cache.find({a, cell}).isNull());
    EXPECT_EQ(cache.bytesUsed(), 0);
}

// Hosts compile this header as C++17, so its comparisons are written out: each part counts.
TEST(FileIdentity, EqualOnlyWhenEveryPartIs)
{
    const FileIdentity a{1, 10, 100, 1000, 1000};
    EXPECT_TRUE(a == FileIdentity(a));
    EXPECT_FALSE(a != FileIdentity(a));
    // One change for each part, so an operator that forgot a part would call the two equal for
    // that entry.
    const std::function<void(FileIdentity&)> changes[] = {
        [](FileIdentity& id) { id.device += 1; },
        [](FileIdentity& id) { id.inode += 1; },
        [](FileIdentity& id) { id.size += 1; },
        [](FileIdentity& id) { id.modifiedNs += 1; },
        [](FileIdentity& id) { id.changedNs += 1; },
    };
    for (const auto& change : changes) {
        // Starts from a fresh copy each time, so exactly one part differs. Both operators are
        // checked because each could leave out a part on its own.
        FileIdentity b = a;
        change(b);
        // The difference of the two addresses is the index of the change, which names the part
        // that failed.
        EXPECT_FALSE(a == b) << "part " << (&change - changes);
        EXPECT_TRUE(a != b) << "part " << (&change - changes);
    }
}

} // namespace
