// SPDX-License-Identifier: MIT
// Writes small, whole pictures into the folder given as the argument, for the fuzz targets to
// start from: JPEGs (baseline, progressive, grey, turned by EXIF orientation, with a camera's
// thumbnail in their EXIF block, HEIC and AVIF files and camera raw files with a preview, progressive ones of each subsampling with restart markers and
// several DC refinement scans), the EXIF data of those alone, BMPs of each
// depth Qt writes, GIFs, PNGs, WebPs and TIFFs, and PNGs as the shared thumbnail store keeps
// them, one of them stored in a size class it does not fit.
#include "StoredThumbnailOriginal.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/CameraRaw.h"
#include "tests/support/HeifFiles.h"
#include "tests/support/ProgressiveJpeg.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <functional>
#include <tuple>

namespace {

QString folder;

QImage picture(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, QImage::Format_RGB32);
    // Smooth with a coarse check, so that even a thumbnail-sized PNG stays a few kilobytes.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), ((x / 8 + y / 8) % 2) * 64));
    }
    return image.convertToFormat(format);
}

bool write(const QImage& image, const char* name, const char* format,
           const std::function<void(QImageWriter&)>& options = {})
{
    QImageWriter writer(folder + QLatin1Char('/') + QLatin1String(name), format);
    if (options)
        options(writer);
    if (writer.write(image))
        return true;
    fprintf(stderr, "%s: %s\n", name, qPrintable(writer.errorString()));
    return false;
}

bool writeBytes(const char* name, const QByteArray& bytes)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A stored thumbnail of the store target's photo, with the keys a desktop program writes.
QImage storedThumbnail(QSize size)
{
    const auto original = vk::fuzz::storedThumbnailOriginal();
    QImage image = picture(size, QImage::Format_ARGB32);
    image.setText(QStringLiteral("Thumb::URI"), QString::fromLatin1(vk::SharedThumbnailStore::uriFor(original.nativePath)));
    image.setText(QStringLiteral("Thumb::MTime"), QString::number(original.mtimeSeconds));
    image.setText(QStringLiteral("Thumb::Size"), QString::number(original.size));
    image.setText(QStringLiteral("Thumb::Mimetype"), QString::fromLatin1(original.mimeType));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: make_picture_seeds FOLDER\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    const QImage small = picture(QSize(40, 30));
    const auto quality = [](int q) { return [q](QImageWriter& w) { w.setQuality(q); }; };
    bool done = write(small, "baseline.jpg", "jpeg", quality(50));
    done &= write(small, "progressive.jpg", "jpeg", [](QImageWriter& w) {
        w.setQuality(50);
        w.setProgressiveScanWrite(true);
    });
    done &= write(small, "optimised.jpg", "jpeg", [](QImageWriter& w) { w.setOptimizedWrite(true); });
    done &= write(small.convertToFormat(QImage::Format_Grayscale8), "grey.jpg", "jpeg", quality(50));
    done &= write(small, "turned.jpg", "jpeg", [](QImageWriter& w) {
        w.setQuality(50);
        w.setTransformation(QImageIOHandler::TransformationRotate90);
    });
    done &= write(picture(QSize(9, 7)), "rgb24.bmp", "bmp");
    done &= write(picture(QSize(9, 7), QImage::Format_ARGB32), "argb32.bmp", "bmp");
    done &= write(picture(QSize(9, 7), QImage::Format_Indexed8), "indexed8.bmp", "bmp");
    done &= write(picture(QSize(9, 7), QImage::Format_Mono), "mono.bmp", "bmp");
    // The kinds a control lists when asked: PNG of each colour type, lossy and lossless WebP,
    // TIFF of both byte orders' writers' usual layouts, one turned.
    done &= write(picture(QSize(9, 7)), "rgb.png", "png");
    done &= write(picture(QSize(9, 7), QImage::Format_ARGB32), "argb.png", "png");
    done &= write(picture(QSize(9, 7), QImage::Format_Indexed8), "indexed.png", "png");
    done &= write(picture(QSize(9, 7), QImage::Format_Grayscale16), "grey16.png", "png");
    done &= write(picture(QSize(9, 7)), "lossy.webp", "webp", quality(50));
    done &= write(picture(QSize(9, 7)), "lossless.webp", "webp", quality(100));
    done &= write(picture(QSize(9, 7)), "rgb.tif", "tiff");
    done &= write(picture(QSize(9, 7), QImage::Format_Mono), "mono.tif", "tiff");
    done &= write(picture(QSize(9, 7)), "turned.tif", "tiff",
                  [](QImageWriter& w) { w.setTransformation(QImageIOHandler::TransformationRotate90); });
    // Qt writes no GIF: one pixel of a two-colour table, in both versions of the format.
    const QByteArray gifImage = QByteArrayLiteral(",\0\0\0\0\1\0\1\0\0\2\2D\1\0;");
    done &= writeBytes("pixel89a.gif", QByteArrayLiteral("GIF89a\1\0\1\0\x80\0\0\0\0\0\xff\xff\xff!\xf9\4\1\0\0\0\0")
                                           + gifImage);
    done &= writeBytes("pixel87a.gif", QByteArrayLiteral("GIF87a\1\0\1\0\x80\0\0\0\0\0\xff\xff\xff") + gifImage);

    // Camera files with a thumbnail in their EXIF block (little- and big-endian, turned, and one
    // of a progressive picture), and their EXIF data alone for the EXIF reader's target.
    const QImage photo = picture(QSize(96, 72));
    const QImage thumbnail = picture(QSize(64, 48));
    int exifSeed = 0;
    for (const auto& [orientation, bigEndian, progressive] :
         {std::tuple{1, false, false}, std::tuple{6, true, false}, std::tuple{8, false, true}}) {
        vk::test::CameraExif exif;
        exif.orientation = orientation;
        exif.bigEndian = bigEndian;
        exif.thumbnail = vk::test::jpegOf(thumbnail, 50);
        exif.recordedSize = photo.size();
        const QByteArray name = "camera" + QByteArray::number(++exifSeed);
        // HEIC and AVIF with a stored thumbnail and camera raw files with a preview, turned alike.
        const vk::test::HeifEncoding heic {heif_compression_HEVC, heif_orientation(orientation), 50, thumbnail, 32};
        done &= writeBytes(("heif-" + name + ".heic").constData(), vk::test::heifOf(photo, heic));
        const vk::test::HeifEncoding avif {heif_compression_AV1, heif_orientation(orientation), 50, {}, 0};
        done &= writeBytes(("heif-" + name + ".avif").constData(), vk::test::heifOf(photo, avif));
        vk::test::CameraRaw raw;
        raw.preview = vk::test::jpegOf(photo, 50, progressive);
        raw.previewSize = photo.size();
        raw.orientation = orientation;
        raw.sensorSize = {24, 24};
        done &= writeBytes(("raw-" + name + ".dng").constData(), vk::test::cameraRaw(raw));
        done &= writeBytes((name + ".jpg").constData(), vk::test::cameraJpeg(photo, {}, exif, progressive, 50));
        done &= writeBytes(("exif-" + name + ".tiff").constData(), vk::test::exifBlock(exif));
    }

    // Progressive JPEGs of the layouts whose scans a decode at 1/8 reads differently.
    const QImage layoutPicture = picture(QSize(131, 97));
    const struct {
        const char* name;
        vk::test::ProgressiveLayout layout;
    } layouts[] = {
        {"layout-420.jpg", {.quality = 50}},
        {"layout-444-restarts.jpg", {.lumaH = 1, .lumaV = 1, .restartRows = 1, .quality = 50}},
        {"layout-422-refinements.jpg", {.lumaH = 2, .lumaV = 1, .dcBitsDeferred = 3, .quality = 50}},
        {"layout-grey.jpg", {.grey = true, .dcBitsDeferred = 0, .quality = 50}},
        {"layout-dc-per-component.jpg", {.lumaH = 1, .lumaV = 1, .dcScanPerComponent = true, .quality = 50}},
    };
    for (const auto& [name, layout] : layouts)
        done &= writeBytes(name, vk::test::progressiveJpeg(layoutPicture, layout));

    const auto original = vk::fuzz::storedThumbnailOriginal();
    done &= write(storedThumbnail(vk::SharedThumbnailStore::thumbnailSize(original.pictureSize, 256)),
                  "stored-large.png", "png");
    done &= write(storedThumbnail(vk::SharedThumbnailStore::thumbnailSize(original.pictureSize, 128)),
                  "stored-normal.png", "png");
    return done ? 0 : 1;
}
