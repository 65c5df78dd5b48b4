// SPDX-License-Identifier: MIT
// The picture kinds beyond JPEG, BMP and GIF: known by their names, read by their own header
// readers, decoded through Qt's plugins with the loader's guards, and refused unless asked for.
#include "platform/FileTypeText.h"
#include "platform/Picture.h"
#include "platform/PictureDecodePool.h"
#include "platform/PictureHeader.h"
#include "platform/PictureKinds.h"
#include "platform/SharedThumbnailStore.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/CameraRaw.h"
#include "tests/support/EncodedPicture.h"
#include "tests/support/HeifFiles.h"
#include "tests/support/PictureFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace vk;
using vk::test::encoded;

namespace {

// Compares each colour channel on its own and ignores alpha. The allowance of 24 covers the small
// shifts that lossy encoding and scaling bring, yet keeps the quadrants' colours far apart.
bool near(QRgb pixel, QColor expected)
{
    constexpr int Tolerance = 24;
    return qAbs(qRed(pixel) - expected.red()) <= Tolerance && qAbs(qGreen(pixel) - expected.green()) <= Tolerance
        && qAbs(qBlue(pixel) - expected.blue()) <= Tolerance;
}

// The four corners of a picture drawn from PictureFolder::quadrants, inset past the filtering.
void expectQuadrants(const QImage& image, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight)
{
    // A failed assertion leaves this function but not its caller, so it guards the pixel reads
    // here and nothing after the call.
    ASSERT_FALSE(image.isNull());
    // Width less 3 mirrors the inset of 2 on the other side: in a width of 60, columns 2 and 57
    // are each two pixels from their edge.
    const int r = image.width() - 3;
    const int b = image.height() - 3;
    EXPECT_TRUE(near(image.pixel(2, 2), topLeft));
    EXPECT_TRUE(near(image.pixel(r, 2), topRight));
    EXPECT_TRUE(near(image.pixel(2, b), bottomLeft));
    EXPECT_TRUE(near(image.pixel(r, b), bottomRight));
}

QByteArray tiffTurned(const QImage& image, QImageIOHandler::Transformations turn)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    writer.setTransformation(turn);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing.
    EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
    return bytes;
}

// The bytes with a big-endian 32-bit value put at `offset`.
QByteArray withBe32(QByteArray bytes, qsizetype offset, quint32 value)
{
    // The highest byte goes first: 50000 is written as 00 00 C3 50. The array came by value, so
    // the caller's copy stays as it was; the offset must leave four bytes of room.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (24 - 8 * i));
    return bytes;
}

// The PNG with a chunk of `type` holding `data` put straight after its IHDR chunk.
QByteArray withPngChunk(const QByteArray& png, const char* type, const QByteArray& data)
{
    // The length field counts the data alone, without the type or the checksum.
    QByteArray chunk = withBe32(QByteArray(4, '\0'), 0, quint32(data.size())) + QByteArray(type, 4) + data;
    quint32 crc = 0xFFFFFFFF; // over the type and the data
    // Starts at 4 to leave out the length, which PNG's checksum does not cover.
    for (qsizetype i = 4; i < chunk.size(); ++i) {
        crc ^= quint8(chunk[i]);
        // Bit by bit, lowest bit first. The subtraction makes a mask of all ones when the low bit
        // is set and of zeros otherwise, so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    // PNG stores the complement of the register; a chunk with the wrong checksum could be dropped
    // by a reader, and the turn with it.
    chunk += withBe32(QByteArray(4, '\0'), 0, ~crc);
    // The 8-byte signature, then IHDR: 4 of length, 4 of type, 13 of data and 4 of checksum.
    constexpr qsizetype AfterIhdr = 33;
    return png.left(AfterIhdr) + chunk + png.mid(AfterIhdr);
}

// A simple WebP (one VP8 or VP8L chunk) made extended: a VP8X chunk that says EXIF data
// follows, the picture's chunk, then an EXIF chunk holding `exif`.
QByteArray webpWithExif(const QByteArray& simple, QSize size, const QByteArray& exif)
{
    // "RIFF", a 4-byte size and "WEBP". The simple file's frame is cut off here, since the new
    // file gets a frame of its own.
    constexpr qsizetype RiffFrame = 12;
    constexpr char ExifFlag = 0x08;
    // WebP's numbers put the lowest byte first and come in 3 or 4 bytes: 119 in three bytes is 77
    // 00 00.
    const auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char(value >> (8 * i)));
        return out;
    };
    // The VP8X data is 10 bytes: one of flags, three reserved, and three for each side. Sides are
    // stored less one, so 120 x 80 is written as 119 and 79.
    QByteArray body = QByteArray("WEBPVP8X") + le(10, 4) + QByteArray(1, ExifFlag) + QByteArray(3, '\0')
        + le(quint32(size.width() - 1), 3) + le(quint32(size.height() - 1), 3) + simple.mid(RiffFrame)
        + QByteArray("EXIF") + le(quint32(exif.size()), 4) + exif;
    // RIFF chunks start at even offsets. The padding byte is not counted in the EXIF chunk's own
    // size, which is already written, but it is counted in the size of the whole file.
    if (exif.size() % 2 != 0)
        body.append('\0');
    // The RIFF size covers what follows it, starting with "WEBP", which is why the body begins
    // with that word.
    return QByteArray("RIFF") + le(quint32(body.size()), 4) + body;
}

class PictureKindsTest : public ::testing::Test {
protected:
    // Returns the path of a file already flushed and closed, as the QFile is destroyed on return.
    // Writing the same name again replaces the content.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The sides differ, so a picture turned a quarter can be told from an unturned one by its
    // size.
    const QImage m_quadrants = test::PictureFolder::quadrants(QSize(120, 80));
    QTemporaryDir m_dir;
};

// The text after the last dot decides, in either case. A bare "png" has no dot and so no kind,
// "a.png.txt" is judged by "txt", and ".raf" counts although nothing precedes its dot.
TEST(PictureKinds, NamesGiveTheirKindWhateverTheCaseAndTheDefaultTypeTextsStay)
{
    const struct {
        const char* name;
        PictureKind kind;
    } cases[] = {
        {"a.jpg", PictureKind::Jpeg}, {"a.JFIF", PictureKind::Jpeg}, {"a.Dib", PictureKind::Bmp},
        {"a.gif", PictureKind::Gif},  {"a.PNG", PictureKind::Png},   {"a.webp", PictureKind::WebP},
        {"a.tif", PictureKind::Tiff}, {"a.TIFF", PictureKind::Tiff}, {"a.heic", PictureKind::Heif},
        {"a.HIF", PictureKind::Heif}, {"a.avif", PictureKind::Avif}, {"a.dng", PictureKind::Raw},
        {"a.CR3", PictureKind::Raw},  {"a.rw2", PictureKind::Raw},   {"a.Pef", PictureKind::Raw},
        {"png", PictureKind::None},   {"a.", PictureKind::None},     {"a.png.txt", PictureKind::None},
        {"a.jpgx", PictureKind::None}, {".raf", PictureKind::Raw},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureKindOfName(QString::fromLatin1(c.name)), c.kind) << c.name;

    // Each kind's name reads back as the kind, and only kinds have names.
    for (PictureKind kind : eachPictureKind()) {
        // Reading the name back in upper case shows that the lookup ignores case.
        EXPECT_EQ(pictureKindNamed(pictureKindName(kind).toUpper()), kind);
        EXPECT_FALSE(pictureKindTypeText(kind).isEmpty());
    }
    // "jpg" is a file extension and not the name of a kind; the two lookups are kept apart.
    EXPECT_EQ(pictureKindNamed(u"jpg"), PictureKind::None);

    // The file's own type: only the kinds listed by default are described as pictures.
    EXPECT_EQ(fileTypeText(QStringLiteral("a.JPG")), QStringLiteral("JPEG Image"));
    EXPECT_EQ(fileTypeText(QStringLiteral("a.png")), QStringLiteral("PNG File"));
    EXPECT_EQ(fileTypeText(QStringLiteral("a.heic")), QStringLiteral("HEIC File"));
    // The kind has a picture text of its own even though a file named .png is described above as a
    // plain "PNG File".
    EXPECT_EQ(pictureKindTypeText(PictureKind::Png), QStringLiteral("PNG Image"));
}

TEST_F(PictureKindsTest, PngWebpAndTiffLoadOnlyWhenAskedForAndDrawAtTheSizeAsked)
{
    // The PNG named .jpg shows that the content sets the format: it is refused with the default
    // kinds although its name belongs to one of them.
    const struct {
        const char* name;
        QByteArray bytes;
        PictureFormat format;
    } cases[] = {
        {"q.png", encoded(m_quadrants, "png"), PictureFormat::Png},
        {"q16.png", encoded(m_quadrants.convertToFormat(QImage::Format_RGBA64), "png"), PictureFormat::Png},
        {"q.webp", encoded(m_quadrants, "webp"), PictureFormat::WebP},
        {"q.tif", encoded(m_quadrants, "tiff"), PictureFormat::Tiff},
        // Known by content, whatever the name says.
        {"png-named.jpg", encoded(m_quadrants, "png"), PictureFormat::Png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_TRUE(Picture::tryLoad(path).isNull()) << "drawn though not asked for";
        // Asking for TIFF besides the defaults must not let PNG or WebP in. The second half
        // exempts the TIFF case, for which this line checks nothing.
        EXPECT_TRUE(Picture::tryLoad(path, nullptr, DefaultPictureKinds | PictureKind::Tiff).isNull()
                    || c.format == PictureFormat::Tiff);

        const Picture picture = Picture::tryLoad(path, nullptr, AllPictureKinds);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.header().format, c.format);
        EXPECT_EQ(picture.size(), m_quadrants.size());
        // Half size, a size of other proportions, and double size. 133 x 120 is nearer to a square
        // than the 120 x 80 source, so the picture must fill the size asked and not keep its own
        // proportions.
        for (const QSize size : {QSize(60, 40), QSize(133, 120), QSize(240, 160)}) {
            const QImage image = picture.render(size);
            EXPECT_EQ(image.size(), size);
            expectQuadrants(image, Qt::red, Qt::green, Qt::blue, Qt::white);
        }
    }
}

// The quadrants picture, turned a quarter, loads with its sides swapped and draws with its
// quadrants where the turn puts them.
void expectTurnedAQuarter(const Picture& picture, QSize quadrants, Qt::GlobalColor topLeft, Qt::GlobalColor topRight,
                          Qt::GlobalColor bottomLeft, Qt::GlobalColor bottomRight)
{
    ASSERT_FALSE(picture.isNull());
    // The size must be swapped at load, before anything is drawn: 120 x 80 becomes 80 x 120.
    EXPECT_EQ(picture.size(), quadrants.transposed());
    const QImage image = picture.render(QSize(80, 120));
    EXPECT_EQ(image.size(), QSize(80, 120));
    expectQuadrants(image, topLeft, topRight, bottomLeft, bottomRight);
}

TEST_F(PictureKindsTest, ATiffTurnedByItsOrientationIsShownTurned)
{
    const Picture picture = Picture::tryLoad(
        write("turned.tiff", tiffTurned(m_quadrants, QImageIOHandler::TransformationRotate90)), nullptr, AllPictureKinds);
    // A clockwise quarter moves bottom left to top left, so blue comes first, red goes to the top
    // right, white to the bottom left and green to the bottom right.
    expectTurnedAQuarter(picture, m_quadrants.size(), Qt::blue, Qt::red, Qt::white, Qt::green);
}

TEST_F(PictureKindsTest, APngTurnedByItsExifChunkIsShownTurned)
{
    test::CameraExif exif;
    exif.orientation = 6; // turned a quarter clockwise
    exif.recordSize = false;
    const QByteArray png = encoded(m_quadrants, "png");
    // The chunk is tried both with the bare EXIF block and with the "Exif" prefix that JPEG files
    // use. The literal macro keeps the two zero bytes, where a plain C string would end at the
    // first.
    for (const QByteArray& data : {test::exifBlock(exif), QByteArrayLiteral("Exif\0\0") + test::exifBlock(exif)}) {
        const Picture picture = Picture::tryLoad(write("turned.png", withPngChunk(png, "eXIf", data)), nullptr,
                                                 AllPictureKinds);
        expectTurnedAQuarter(picture, m_quadrants.size(), Qt::blue, Qt::red, Qt::white, Qt::green);
    }
}

TEST_F(PictureKindsTest, AWebpTurnedByItsExifChunkIsShownTurned)
{
    test::CameraExif exif;
    exif.orientation = 8; // turned a quarter anticlockwise
    exif.recordSize = false;
    const Picture picture = Picture::tryLoad(
        write("turned.webp", webpWithExif(encoded(m_quadrants, "webp"), m_quadrants.size(), test::exifBlock(exif))),
        nullptr, AllPictureKinds);
    // An anticlockwise quarter moves top right to top left, so green comes first. The order
    // differs from the clockwise one in all four corners, so a turn the wrong way cannot pass.
    expectTurnedAQuarter(picture, m_quadrants.size(), Qt::green, Qt::white, Qt::red, Qt::blue);
}

TEST_F(PictureKindsTest, DamagedLyingAndEmptyFilesOfTheNewKindsDrawNothing)
{
    const QByteArray png = encoded(test::PictureFolder::noisyImage(QSize(96, 64)), "png");
    const QByteArray webp = encoded(test::PictureFolder::noisyImage(QSize(96, 64)), "webp");
    const QByteArray tiff = encoded(test::PictureFolder::noisyImage(QSize(96, 64)), "tiff");
    // IHDR's width and height stand 16 and 20 bytes into a PNG.
    constexpr qsizetype PngWidth = 16;
    constexpr qsizetype PngHeight = 20;
    // Cutting 6 bytes takes the checksum and half the type of the closing IEND chunk. Offset 33 is
    // the length field of the first chunk after IHDR, which then claims nearly 2 GiB. 50000 x
    // 50000 declares 2.5 billion pixels over the data of a 96 x 64 picture.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"png-cut-in-its-data.png", png.left(png.size() / 2)},
        {"png-cut-before-its-end.png", png.chopped(6)},
        {"png-declaring-50000-square.png", withBe32(withBe32(png, PngWidth, 50000), PngHeight, 50000)},
        {"png-declaring-a-chunk-past-its-end.png", withBe32(png, 33, 0x7FFFFFF0)},
        {"png-declaring-no-width.png", withBe32(png, PngWidth, 0)},
        {"webp-cut-in-its-data.webp", webp.left(webp.size() / 2)},
        {"webp-cut-in-its-header.webp", webp.left(24)},
        {"tiff-cut-in-its-strips.tif", tiff.left(tiff.size() / 2)},
        {"tiff-cut-in-its-directory.tif", tiff.left(10)},
        {"zero.png", {}},
        {"zero.webp", {}},
        {"zero.tiff", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = Picture::tryLoad(write(QString::fromLatin1(c.name), c.bytes), nullptr, AllPictureKinds);
        // Either outcome passes: some damage shows in the header and is refused at load, other
        // damage comes to light when the data is decoded.
        EXPECT_TRUE(picture.isNull() || picture.render(QSize(48, 32)).isNull());
    }
}

TEST_F(PictureKindsTest, LyingDimensionsOfEachNewKindAreRefusedAtLoad)
{
    // A header of a picture too large to decode, over a few bytes.
    QByteArray webpLossless("RIFF\0\0\0\0WEBPVP8L\x10\0\0\0\x2f", 21);
    // VP8L packs each side less one into 14 bits, the width in the lowest ones, so all ones give
    // the largest side the format can state.
    const quint32 sides = 0x3FFF | (0x3FFFu << 14); // 16384 x 16384
    for (int i = 0; i < 4; ++i)
        webpLossless.append(char(sides >> (8 * i)));
    // The chunk declares 16 bytes: 1 signature byte, 4 with the sides, and these 11.
    webpLossless.append(QByteArray(11, '\0'));
    webpLossless = withBe32(webpLossless, 4, 0);
    // The file is 36 bytes long, so the RIFF size is 28 and fits in its lowest byte; the other
    // three stay zero.
    webpLossless[4] = char(webpLossless.size() - 8);
    // The length is passed along because the bytes hold zeros, at which a C string would end. Each
    // canvas side is 24 bits of ones, stored less one, so it declares 16,777,216.
    QByteArray webpCanvas("RIFF\x1a\0\0\0WEBPVP8X\x0a\0\0\0\x02\0\0\0\xff\xff\xff\xff\xff\xff", 30);
    // A little-endian header pointing to a directory at offset 8 with two entries of 12 bytes.
    // There is no entry for image data, so the size is all it tells: 8 + 2 + 24 + 4 = 38 bytes.
    QByteArray tiff("II*\0\x08\0\0\0\x02\0"
                    "\x00\x01\x04\0\x01\0\0\0\x00\x00\x01\x00"  // width 65536
                    "\x01\x01\x04\0\x01\0\0\0\x00\x00\x01\x00"  // length 65536
                    "\0\0\0\0",
                    38);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"lossless.webp", webpLossless}, {"canvas.webp", webpCanvas}, {"huge.tif", tiff}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // QBuffer needs an array it may change, and the case is const.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The header is read directly first, to show that the refusal below comes from the size
        // and not from a header that could not be read.
        const PictureHeader header = readPictureHeader(buffer, AllPictureKinds);
        EXPECT_TRUE(header.valid()) << "the header reader did not read the size";
        // Asked for a single pixel, the estimate is still over the limit, so drawing smaller
        // cannot bring these pictures within it.
        EXPECT_GT(estimatedDecodeBytes(header, QSize(1, 1)), PictureDecodeLimitBytes);
        EXPECT_TRUE(Picture::tryLoad(write(QString::fromLatin1(c.name), c.bytes), nullptr, AllPictureKinds).isNull());
    }
}

TEST_F(PictureKindsTest, HeifAvifAndRawLoadOnlyWhenAskedForAndByTheirOwnLibraries)
{
    // Each loads with its own kind asked for, and not with the default kinds.
    test::CameraRaw raw;
    raw.preview = test::jpegOf(m_quadrants, 90);
    raw.previewSize = m_quadrants.size();
    const struct {
        const char* name;
        QByteArray bytes;
        PictureKind kind;
    } cases[] = {
        {"phone.heic", test::heifOf(m_quadrants, {heif_compression_HEVC}), PictureKind::Heif},
        {"phone.avif", test::heifOf(m_quadrants, {heif_compression_AV1}), PictureKind::Avif},
        {"camera.NEF", test::cameraRaw(raw), PictureKind::Raw},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tells a test file that could not be made apart from a loader that refuses it.
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_TRUE(Picture::tryLoad(path).isNull()) << "drawn though not asked for";
        // Adds just the case's own kind to the defaults, so each kind has to work without the
        // other new ones.
        const Picture picture = Picture::tryLoad(path, nullptr, DefaultPictureKinds | c.kind);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), m_quadrants.size());
    }
    // A camera raw file holds TIFF directories, but TIFF content under a raw or HEIF name is no
    // picture; the same bytes under a TIFF name are one.
    const QByteArray tiff = encoded(m_quadrants, "tiff");
    // For these kinds the name and the content must agree, unlike a PNG under a JPEG name, which
    // loads by its content.
    for (const char* name : {"camera.dng", "camera.NEF", "phone.heic", "phone.avif"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Picture::tryLoad(write(QString::fromLatin1(name), tiff), nullptr, AllPictureKinds).isNull());
    }
    // The same bytes load here, so the refusals above come from the names and not from a bad TIFF.
    EXPECT_FALSE(Picture::tryLoad(write(QStringLiteral("scan.tif"), tiff), nullptr, AllPictureKinds).isNull());
}

TEST_F(PictureKindsTest, ThePoolKeepsAndStoresThePicturesOfTheNewKindsAsItDoesJpegs)
{
    const QImage photo = test::PictureFolder::quadrants(QSize(640, 480));
    const QStringList paths = {write("photo.png", encoded(photo, "png")), write("photo.webp", encoded(photo, "webp")),
                               write("photo.tiff", encoded(photo, "tiff"))};
    const QSize cell(133, 120);
    QTemporaryDir store;
    ASSERT_TRUE(store.isValid());
    // Shared by the three pools and declared before them, so it is destroyed after them.
    QThreadPool workers;
    // Draws one page and counts the pictures that come back at the cell's size; result() blocks
    // until each is ready. Waiting for the background work matters for the next pool, which must
    // find the store's files already written.
    const auto pageOf = [&](PictureDecodePool& pool) {
        QList<PictureDecodePool::Request> requests;
        for (const QString& path : paths)
            requests.append({path, cell});
        int drawn = 0;
        for (QFuture<QImage>& future : pool.start(requests).futures)
            drawn += future.result().size() == cell ? 1 : 0;
        pool.waitForBackground(); // the store's writes
        return drawn;
    };
    {
        PictureDecodePool pool(workers);
        pool.setPictureKinds(AllPictureKinds);
        // 16 MiB leaves ample room for three cells of 133 x 120, about 64 kB each at four bytes a
        // pixel, so none is pushed out before the second page.
        pool.memoryCache().setCapacity(qint64(16) << 20);
        pool.setSharedStore(std::make_unique<SharedThumbnailStore>(store.path()));
        EXPECT_EQ(pageOf(pool), paths.size());
        EXPECT_EQ(pool.decodedCount(), quint64(paths.size()));
        // Again: from memory.
        EXPECT_EQ(pageOf(pool), paths.size());
        // The count is still three after six pictures were drawn, so the second page decoded
        // nothing.
        EXPECT_EQ(pool.decodedCount(), quint64(paths.size()));
    }
    // A pool that starts afresh reads them from the store.
    PictureDecodePool again(workers);
    again.setPictureKinds(AllPictureKinds);
    // A second store object over the same folder: what the two pools share is the files.
    again.setSharedStore(std::make_unique<SharedThumbnailStore>(store.path()));
    EXPECT_EQ(pageOf(again), paths.size());
    // Zero decodes with a full page drawn means that the store supplied all three pictures.
    EXPECT_EQ(again.decodedCount(), 0u);
    // A pool not asked for these kinds draws none of them.
    PictureDecodePool plain(workers);
    // This pool keeps its default kinds, and each request still finishes, with an image that is
    // not of the cell's size.
    EXPECT_EQ(pageOf(plain), 0);
}

} // namespace
