// SPDX-License-Identifier: MIT
#include "tests/support/HostileFiles.h"

#include "platform/NativePath.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/HostileContent.h"
#include "tests/support/NativeTree.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ProgressiveJpeg.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace vk::test {

namespace {

using namespace hostile;
using Outcome = HostileOutcome;

// The entry's name, unless the kind is in the name. Plain bytes: the table is made before main.
constexpr char Name[] = "mid.jpg";
const QLatin1String GifName("mid.gif");

// An entry named `name` holding what `bytes` makes (at test time, when Qt is up).
std::function<QString(PictureFolder&)> file(QByteArray (*bytes)(), QString name = QLatin1String(Name))
{
    // Both captures are copies, because the returned function is stored in the table and runs long
    // after file() has returned. A plain function pointer is enough for the bytes, as the lambdas
    // passed from the table capture nothing and convert to it. The name returned is the one the
    // entry was added under.
    return [bytes, name](PictureFolder& folder) {
        folder.addFile(name, bytes());
        return name;
    };
}

// A yellow picture under a name of raw bytes.
std::function<QString(PictureFolder&)> namedFile(QByteArray nativeName)
{
    // The picture is an ordinary small JPEG, so the name is the only unusual thing about such an
    // entry. It stays a QByteArray up to addNativeName because bytes such as FF FE 80 are not
    // valid UTF-8 and would not survive being decoded as text.
    return [nativeName](PictureFolder& folder) {
        return folder.addNativeName(nativeName, PictureFolder::jpegBytes(Qt::yellow, {8, 8}));
    };
}

// Something made at the entry's path by a system call.
std::function<QString(PictureFolder&)> made(bool (*make)(const QByteArray& path))
{
    return [make](PictureFolder& folder) {
        // The system calls take bytes, hence the encoded path. A failure ends the run, because the
        // kinds made this way expect the entry to be unlisted, and an entry that was never created
        // would meet that expectation for the wrong reason.
        if (!make(NativePath::encode(folder.filePath(QLatin1String(Name)))))
            qFatal("cannot make a hostile entry in %s", qPrintable(folder.path()));
        return QString::fromLatin1(Name);
    };
}

// A size at or past the end returns the bytes whole, so a kind that is to be cut must pass less
// than the full length.
QByteArray cut(const QByteArray& bytes, qsizetype size) { return bytes.left(size); }

QByteArray randomBytes(int size)
{
    // The fixed seed gives the same bytes in each run, so a failure can be repeated. The sequence
    // starts anew with each call, which means that the two run-length kinds asking for 300 bytes
    // get identical data.
    QRandomGenerator random(13);
    // May stay uninitialized because the loop below writes each byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// The sub-blocks of one extension that never ends: full blocks up to the end of the file.
QByteArray endlessExtension()
{
    // Each block is a length byte of 255 and 255 bytes of data, so 4096 of them make 1 MiB, and no
    // zero-length block follows to close the extension. The kind that uses this chops the GIF's
    // trailer off first; otherwise the file would end before the extension begins.
    return QByteArray("\x21\xFE", 2) + (QByteArray(1, char(255)) + QByteArray(255, 'x')).repeated(4096);
}

// A run-length code that ends the bitmap at once, whatever its size.
QByteArray endOfBitmap() { return QByteArray("\0\1", 2); }

// A well-formed picture whose format does not match the .jpg name it is stored under; its kind
// expects nothing to be painted.
QByteArray png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// These are functions rather than constants so that nothing is encoded while the table is being
// built, which happens before main.
QByteArray baseline() { return jpeg(false); }
QByteArray progressive() { return jpeg(true); }
QByteArray goodBmp() { return PictureFolder::bmpBytes(Qt::green, {16, 16}); }
QByteArray goodGif() { return PictureFolder::gifBytes(); }
// Measured on a fresh encoding, then applied to another one. The offset fits only as long as
// baseline() returns the same bytes on each call.
qsizetype scan() { return jpegScanData(baseline()); }

// A cyan camera photo large enough for its stored thumbnail to cover a cell, with this as that
// thumbnail (or with this EXIF data, when given): a thumbnail that lies must leave the photo
// itself to be drawn.
QByteArray cameraPhotoWith(const QByteArray& thumbnail, const QByteArray& exif = {})
{
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::cyan);
    CameraExif fields;
    fields.thumbnail = thumbnail;
    fields.recordedSize = photo.size();
    return withExifSegment(jpegOf(photo), exif.isEmpty() ? exifBlock(fields) : exif);
}
// A progressive photo large enough that a cell draws it at an eighth of its size, which decodes
// it from its DC scans alone; its first scan holds every component's DC coefficients.
QByteArray largeProgressive()
{
    static const QByteArray bytes = progressiveJpeg(PictureFolder::noisyImage({1200, 1080}), {.quality = 50});
    return bytes;
}
// Where its first scan of AC coefficients begins.
qsizetype acScans()
{
    const QByteArray sos("\xFF\xDA", 2);
    return largeProgressive().indexOf(sos, largeProgressive().indexOf(sos) + 2);
}

QByteArray goodThumbnail() { return PictureFolder::jpegBytes(Qt::magenta, {160, 120}); }

// PNG, WebP and TIFF pictures of busy pixels, made by Qt's writers.
QByteArray encodedNoise(const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PictureFolder::noisyImage({96, 64}).save(&buffer, format);
    return bytes;
}
QByteArray goodPng() { return encodedNoise("PNG"); }
QByteArray goodWebp() { return encodedNoise("WEBP"); }
QByteArray goodTiff() { return encodedNoise("TIFF"); }
// The bytes with a 32-bit value put at `offset`, most significant byte first.
QByteArray withBe32(QByteArray bytes, qsizetype offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (24 - 8 * i));
    return bytes;
}
// Where a PNG's IHDR holds its width and height, and where the chunk after it starts.
constexpr qsizetype PngWidthAt = 16;
constexpr qsizetype PngHeightAt = 20;
constexpr qsizetype PngSecondChunkAt = 33;
// A lossless WebP frame declaring 16384 x 16384 over a few bytes.
QByteArray webpDeclaringTheLargestSize()
{
    QByteArray bytes("RIFF\x1c\0\0\0WEBPVP8L\x10\0\0\0\x2f\xff\xff\xff\x0f", 25);
    return bytes + QByteArray(11, '\0');
}
// A TIFF whose first directory declares 65536 x 65536 and holds nothing else.
QByteArray tiffDeclaring65536Square()
{
    return QByteArray("II*\0\x08\0\0\0\x02\0"
                      "\x00\x01\x04\0\x01\0\0\0\x00\x00\x01\x00"
                      "\x01\x01\x04\0\x01\0\0\0\x00\x00\x01\x00"
                      "\0\0\0\0",
                      38);
}
constexpr PictureKinds Every = AllPictureKinds;

std::vector<HostileKind> makeKinds()
{
    return {
        // Decompression bombs: a huge declared size over a few bytes of data.
        {"JpegDeclaring40000Square", Outcome::Empty, file([] { return jpegDeclaring(baseline(), 40000, 40000); })},
        {"JpegDeclaringTheLargestSize", Outcome::Empty, file([] { return jpegDeclaring(baseline(), 65535, 65535); })},
        {"ProgressiveJpegDeclaring40000Square", Outcome::Empty,
            file([] { return jpegDeclaring(progressive(), 40000, 40000); })},
        {"ProgressiveJpegDeclaring8000Square", Outcome::Empty,
            file([] { return jpegDeclaring(progressive(), 8000, 8000); })},
        {"BmpDeclaring30000Square", Outcome::Empty,
            file([] { return bmp({.width = 30000, .height = 30000, .pixels = QByteArray(64, 'x')}); })},
        {"BmpDeclaringMoreThanItHolds", Outcome::Empty, file([] {
             return bmp({.width = 10000, .height = 10000, .bitsPerPixel = 32, .pixels = QByteArray(64, 'x')});
         })},
        // Run-length data may end the picture at once: two bytes for a whole 10000 x 10000 one.
        {"BmpRunLengthBomb", Outcome::EmptyOrPainted, file([] {
             return bmp(
                 {.width = 10000, .height = 10000, .bitsPerPixel = 8, .compression = 1, .pixels = endOfBitmap()});
         })},
        // Just within the limit by its 32-bit pixels, beyond it with its 8-bit ones beside them.
        {"BmpRunLengthBombOfPaletteIndices", Outcome::Empty, file([] {
             return bmp(
                 {.width = 11200, .height = 11200, .bitsPerPixel = 8, .compression = 1, .pixels = endOfBitmap()});
         })},
        {"GifDeclaringTheLargestFrame", Outcome::Empty, file([] {
             return gif({.screenWidth = 65535, .screenHeight = 65535, .frameWidth = 65535, .frameHeight = 65535});
         })},

        // Cut short at several places.
        {"JpegCutAfterItsStart", Outcome::Empty, file([] { return cut(baseline(), 2); })},
        {"JpegCutInItsFrameHeader", Outcome::Empty,
            file([] { return cut(baseline(), jpegFrameSize(baseline()) + 2); })},
        {"JpegCutWhereItsScanBegins", Outcome::Empty, file([] { return cut(baseline(), scan()); })},
        {"JpegCutInItsScan", Outcome::Empty,
            file([] { return cut(baseline(), scan() + (baseline().size() - scan()) / 2); })},
        {"JpegCutBeforeItsEnd", Outcome::Empty, file([] { return cut(baseline(), baseline().size() - 2); })},
        {"ProgressiveJpegCutInItsScans", Outcome::Empty,
            file([] { return cut(progressive(), progressive().size() * 2 / 3); })},
        {"LargeProgressiveJpegCutAfterItsDcScan", Outcome::Empty, file([] { return cut(largeProgressive(), acScans()); })},
        {"LargeProgressiveJpegCutInItsAcScans", Outcome::Empty,
            file([] { return cut(largeProgressive(), largeProgressive().size() * 2 / 3); })},
        {"LargeProgressiveJpegCutBeforeItsEnd", Outcome::Empty,
            file([] { return cut(largeProgressive(), largeProgressive().size() - 2); })},
        {"BmpCutInItsHeader", Outcome::Empty, file([] { return cut(goodBmp(), 20); })},
        {"BmpCutInItsPixels", Outcome::Empty, file([] { return cut(goodBmp(), goodBmp().size() / 2); })},
        {"GifCutInItsFrame", Outcome::Empty, file([] { return cut(goodGif(), goodGif().size() - 4); }, GifName)},

        // Bent: bits flipped throughout.
        {"JpegBitFlippedInItsScan", Outcome::EmptyOrPainted, file([] { return bitFlipped(baseline(), scan(), 7); })},
        {"JpegBitFlippedInItsHeaders", Outcome::EmptyOrPainted,
            file([] { return bitFlipped(baseline().left(scan()), 3, 11) + baseline().mid(scan()); })},
        {"ProgressiveJpegBitFlipped", Outcome::EmptyOrPainted, file([] { return bitFlipped(progressive(), 2, 13); })},
        // Drawn from its DC scans in the cell: damage there fails it, while the larger views that
        // decode every scan may make something of it.
        {"LargeProgressiveJpegBitFlippedInItsDcScan", Outcome::EmptyOrPainted, file([] {
             const QByteArray whole = largeProgressive();
             const qsizetype dc = whole.indexOf(QByteArray("\xFF\xDA", 2)) + 16;
             return whole.left(dc) + bitFlipped(whole.mid(dc, acScans() - dc), 0, 7) + whole.mid(acScans());
         })},
        {"LargeProgressiveJpegBitFlippedInItsAcScans", Outcome::EmptyOrPainted,
            file([] { return bitFlipped(largeProgressive(), acScans() + 20, 11); })},
        {"BmpBitFlipped", Outcome::EmptyOrPainted, file([] { return bitFlipped(goodBmp(), 2, 5); })},
        {"GifBitFlipped", Outcome::EmptyOrPainted, file([] { return bitFlipped(goodGif(), 6, 3); }, GifName)},

        // Camera thumbnails in the EXIF block that lie: the photo is drawn instead.
        {"CameraThumbnailDeclaring40000Square", Outcome::Painted,
            file([] { return cameraPhotoWith(jpegDeclaring(goodThumbnail(), 40000, 40000)); }), Qt::cyan},
        {"CameraThumbnailCutInItsScan", Outcome::Painted,
            file([] { return cameraPhotoWith(goodThumbnail().left(goodThumbnail().size() - 40)); }), Qt::cyan},
        {"CameraThumbnailOfRandomBytes", Outcome::Painted,
            file([] { return cameraPhotoWith(QByteArray("\xFF\xD8", 2) + randomBytes(4000)); }), Qt::cyan},
        {"CameraExifDirectoryOf65535Entries", Outcome::Painted,
            file([] { return cameraPhotoWith({}, QByteArray("II*\0\x08\0\0\0\xFF\xFF", 10)); }), Qt::cyan},
        {"CameraThumbnailRunningPastTheFile", Outcome::Painted,
            file([] { return withThumbnailLength(cameraPhotoWith(goodThumbnail()), goodThumbnail(), 0x7FFFFFFF); }),
            Qt::cyan},

        // Empty, or not what the name says.
        {"ZeroBytesJpeg", Outcome::Empty, file([] { return QByteArray(); })},
        {"ZeroBytesBmp", Outcome::Empty, file([] { return QByteArray(); }, QStringLiteral("mid.bmp"))},
        {"ZeroBytesGif", Outcome::Empty, file([] { return QByteArray(); }, GifName)},
        {"BmpNamedJpg", Outcome::Painted, file([] {
             return PictureFolder::bmpBytes(Qt::yellow, {8, 8});
         }),
            Qt::yellow},
        {"JpegNamedGif", Outcome::Painted,
            file(
                [] {
                    return PictureFolder::jpegBytes(Qt::yellow, {8, 8});
                },
                QStringLiteral("mid.gif")),
            Qt::yellow},
        {"TextNamedGif", Outcome::Empty, file([] { return QByteArray("GIF is what this is not\n"); }, GifName)},
        {"PngNamedJpg", Outcome::Empty, file([] { return png(); })},

        // PNG, WebP and TIFF, for a control that lists them: cut, lying, bombs and empty files.
        {"PngCutInItsData", Outcome::Empty, file([] { return cut(goodPng(), goodPng().size() / 2); }, QStringLiteral("mid.png")), {}, Every},
        {"PngCutBeforeItsEnd", Outcome::Empty, file([] { return goodPng().chopped(6); }, QStringLiteral("mid.png")), {}, Every},
        {"PngDeclaring60000Square", Outcome::Empty,
            file([] { return withBe32(withBe32(goodPng(), PngWidthAt, 60000), PngHeightAt, 60000); }, QStringLiteral("mid.png")), {},
            Every},
        {"PngChunkRunningPastTheFile", Outcome::Empty,
            file([] { return withBe32(goodPng(), PngSecondChunkAt, 0x7FFFFFF0); }, QStringLiteral("mid.png")), {}, Every},
        {"PngBitFlipped", Outcome::EmptyOrPainted, file([] { return bitFlipped(goodPng(), 40, 7); }, QStringLiteral("mid.png")), {}, Every},
        {"ZeroBytesPng", Outcome::Empty, file([] { return QByteArray(); }, QStringLiteral("mid.png")), {}, Every},
        {"WebpCutInItsData", Outcome::Empty, file([] { return cut(goodWebp(), goodWebp().size() / 2); }, QStringLiteral("mid.webp")), {},
            Every},
        {"WebpDeclaringTheLargestSize", Outcome::Empty, file(webpDeclaringTheLargestSize, QStringLiteral("mid.webp")), {}, Every},
        {"WebpBitFlipped", Outcome::EmptyOrPainted, file([] { return bitFlipped(goodWebp(), 30, 7); }, QStringLiteral("mid.webp")), {},
            Every},
        {"ZeroBytesWebp", Outcome::Empty, file([] { return QByteArray(); }, QStringLiteral("mid.webp")), {}, Every},
        {"TiffCutInItsStrips", Outcome::Empty, file([] { return cut(goodTiff(), goodTiff().size() / 2); }, QStringLiteral("mid.tif")), {},
            Every},
        {"TiffCutInItsDirectory", Outcome::Empty, file([] { return cut(goodTiff(), 12); }, QStringLiteral("mid.tif")), {}, Every},
        {"TiffDeclaring65536Square", Outcome::Empty, file(tiffDeclaring65536Square, QStringLiteral("mid.tif")), {}, Every},
        {"TiffBitFlipped", Outcome::EmptyOrPainted, file([] { return bitFlipped(goodTiff(), 8, 11); }, QStringLiteral("mid.tif")), {},
            Every},
        {"ZeroBytesTiff", Outcome::Empty, file([] { return QByteArray(); }, QStringLiteral("mid.tiff")), {}, Every},
        // Kinds whose decoders are still to come: listed, and empty.
        {"TiffNamedAsARawFile", Outcome::Empty, file(goodTiff, QStringLiteral("mid.dng")), {}, Every},
        {"ZeroBytesHeic", Outcome::Empty, file([] { return QByteArray(); }, QStringLiteral("mid.heic")), {}, Every},

        // BMP headers that cannot be.
        {"BmpNegativeWidth", Outcome::Empty, file([] { return bmp({.width = -8}); })},
        {"BmpZeroWidth", Outcome::Empty, file([] { return bmp({.width = 0}); })},
        {"BmpZeroHeight", Outcome::Empty, file([] { return bmp({.height = 0}); })},
        {"BmpLargestWidth", Outcome::Empty, file([] { return bmp({.width = INT_MAX, .height = 1}); })},
        {"BmpMostNegativeHeight", Outcome::Empty, file([] { return bmp({.height = INT_MIN}); })},
        {"BmpZeroBitsPerPixel", Outcome::Empty, file([] { return bmp({.bitsPerPixel = 0}); })},
        {"Bmp33BitsPerPixel", Outcome::Empty, file([] { return bmp({.bitsPerPixel = 33}); })},
        {"BmpPixelsPastItsEnd", Outcome::Empty, file([] { return bmp({.pixelOffset = 1u << 30}); })},
        {"BmpRunLengthGarbage", Outcome::EmptyOrPainted, file([] {
             return bmp({.width = 64, .height = 64, .bitsPerPixel = 8, .compression = 1, .pixels = randomBytes(300)});
         })},
        {"Bmp4BitRunLengthGarbage", Outcome::EmptyOrPainted, file([] {
             return bmp({.width = 64, .height = 64, .bitsPerPixel = 4, .compression = 2, .pixels = randomBytes(300)});
         })},

        // GIF headers that cannot be.
        {"GifZeroSized", Outcome::Empty,
            file([] { return gif({.screenWidth = 0, .screenHeight = 0, .frameWidth = 0, .frameHeight = 0}); },
                QStringLiteral("mid.gif"))},
        {"GifHugeScreenSmallFrame", Outcome::EmptyOrPainted,
            file([] { return gif({.screenWidth = 65535, .screenHeight = 65535}); }, GifName)},
        {"GifCodeSizeZero", Outcome::Empty, file([] { return gif({.codeSize = 0}); }, GifName)},
        {"GifCodeSizeTwelve", Outcome::Empty, file([] { return gif({.codeSize = 12}); }, GifName)},
        {"GifWithoutAFrame", Outcome::Empty, file([] { return gif({.frame = false}); }, GifName)},
        {"GifExtensionWithoutEnd", Outcome::Empty,
            file([] { return gif({.frame = false}).chopped(1) + endlessExtension(); }, QStringLiteral("mid.gif"))},
        {"GifManyExtensions", Outcome::Painted, file([] { return gif({.extensions = gifComments(100000)}); }, GifName),
            Qt::blue},

        // Entries that are no regular files.
        {"Fifo", Outcome::Unlisted, made([](const QByteArray& path) { return ::mkfifo(path.constData(), 0644) == 0; })},
        {"LinkToDevZero", Outcome::Unlisted,
            made([](const QByteArray& path) { return ::symlink("/dev/zero", path.constData()) == 0; })},
        {"LinkToDevUrandom", Outcome::Unlisted,
            made([](const QByteArray& path) { return ::symlink("/dev/urandom", path.constData()) == 0; })},
        {"LinkToItself", Outcome::Unlisted,
            made([](const QByteArray& path) { return ::symlink(Name, path.constData()) == 0; })},
        {"DanglingLink", Outcome::Unlisted,
            made([](const QByteArray& path) { return ::symlink("gone.jpg", path.constData()) == 0; })},
        {"FoldersNamedJpg4000Deep", Outcome::Unlisted,
            made([](const QByteArray& path) { return makeFolderChain(path, 4000); })},
        {"FolderNamedJpg", Outcome::Unlisted,
            made([](const QByteArray& path) { return ::mkdir(path.constData(), 0755) == 0; })},
        {"LinkToAPicture", Outcome::Painted,
            [](PictureFolder& folder) {
                folder.addJpeg(QStringLiteral("target.dat"), Qt::yellow, {8, 8});
                if (::symlink("target.dat", NativePath::encode(folder.filePath(QLatin1String(Name))).constData()) != 0)
                    qFatal("cannot make a link");
                return QString::fromLatin1(Name);
            },
            Qt::yellow},

        // Names that trip up whatever handles them as text or as command lines.
        {"NameWithANewline", Outcome::Painted, namedFile("mid\nline.jpg"), Qt::yellow},
        {"NameNotUtf8", Outcome::Painted, namedFile("mid\xff\xfe\x80.jpg"), Qt::yellow},
        {"NameWithALeadingDash", Outcome::Painted, namedFile("-rf mid.jpg"), Qt::yellow},
        {"NameWithShellCharacters", Outcome::Painted, namedFile("mid $(x) `y` 'z' \"q\" ;|&*.jpg"), Qt::yellow},
        {"NameOfTheLongestLength", Outcome::Painted, namedFile(QByteArray(NAME_MAX - 4, 'm') + ".jpg"), Qt::yellow},
    };
}

} // namespace

const std::vector<HostileKind>& hostileKinds()
{
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialization. Later calls return the same vector, and references to its rows stay valid
    // because nothing can change it.
    static const std::vector<HostileKind> kinds = makeKinds();
    return kinds;
}

} // namespace vk::test
