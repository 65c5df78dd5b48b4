// SPDX-License-Identifier: MIT
#include "platform/EmbeddedThumbnail.h"

#include "platform/DescriptorReader.h"
#include "platform/ExifBlock.h"

#include <QBuffer>
#include <QTransform>

namespace vk {

namespace {

// Cameras store 160x120; a few store up to 640x480. Anything larger is not a thumbnail.
constexpr int LargestSide = 1024;
// Thumbnail and photo differ this much in shape at most (in percent): enough for the rounding of
// a 3:2 photo to 160x107, far less than any letterbox.
constexpr qint64 ShapeTolerancePercent = 3;

} // namespace

// Compares the aspect ratios by cross-multiplying, which needs no division; the products are
// 64-bit so that large sides do not overflow. For 160x107 against 6000x4000 they are 640000 and
// 642000, well within 3%. For 160x120 they are 640000 and 720000, and 8000000 > 2160000 refuses
// it.
bool sameShape(QSize a, QSize b)
{
    const qint64 across = qint64(a.width()) * b.height();
    const qint64 down = qint64(a.height()) * b.width();
    return 100 * qAbs(across - down) <= ShapeTolerancePercent * down;
}

EmbeddedThumbnail findEmbeddedThumbnail(int fd, const PictureHeader& header,
                                        QImageIOHandler::Transformations transformation)
{
    if (header.format != PictureFormat::Jpeg || header.exifBytes <= 0 || header.exifBytes > 0xFFFF)
        return {};
    DescriptorReader block(fd, header.exifOffset, header.exifBytes);
    const QByteArray exif = block.readAll();
    if (exif.size() != header.exifBytes || block.failed())
        return {};
    const ExifFacts facts = readExifBlock(reinterpret_cast<const uchar*>(exif.constData()), exif.size());
    // A missing orientation reads as 0, which maps to no transformation, so it agrees only with a
    // photo that Qt does not turn either.
    if (!facts.hasThumbnail() || exifTransformation(facts.orientation) != transformation)
        return {};
    if (!facts.pixelSize.isEmpty() && facts.pixelSize != header.size)
        return {};

    // The thumbnail's bytes are in the block already read.
    QByteArray bytes = QByteArray::fromRawData(exif.constData() + facts.thumbnailOffset, facts.thumbnailLength);
    // The byte array wraps the memory of exif without copying it, so exif must outlive both it and
    // this buffer.
    QBuffer content(&bytes);
    content.open(QIODevice::ReadOnly);
    const PictureHeader own = readPictureHeader(content);
    // A thumbnail whose own header calls for more bytes than the block gives it is cut off, and is
    // refused here before anyone decodes it.
    if (own.format != PictureFormat::Jpeg || !own.valid() || own.minimumBytes > facts.thumbnailLength)
        return {};
    const QSize size = own.size;
    if (size.width() > LargestSide || size.height() > LargestSide || size.width() > header.size.width()
        || size.height() > header.size.height() || !sameShape(size, header.size))
        return {};
    // The thumbnail's offset counts from the start of the EXIF block, so the block's place is
    // added: a block at 30 with a thumbnail at 500 gives 530 in the file.
    return {header.exifOffset + facts.thumbnailOffset, facts.thumbnailLength, size};
}

// Compares shorter side with shorter and longer with longer, so orientation does not matter.
// 160x120 does not cover 200x100, since 160 < 200, but it covers 110x150.
bool thumbnailCovers(QSize shown, QSize pixels)
{
    if (shown.isEmpty() || pixels.isEmpty())
        return false;
    const auto shorter = [](QSize s) { return qMin(s.width(), s.height()); };
    const auto longer = [](QSize s) { return qMax(s.width(), s.height()); };
    return shorter(shown) >= shorter(pixels) && longer(shown) >= longer(pixels);
}

// Numbers outside 2 to 8, including 0 for an absent orientation and 1 for an upright picture, give
// no transformation.
QImageIOHandler::Transformations exifTransformation(int orientation)
{
    switch (orientation) {
    case 2: return QImageIOHandler::TransformationMirror;
    case 3: return QImageIOHandler::TransformationRotate180;
    case 4: return QImageIOHandler::TransformationFlip;
    case 5: return QImageIOHandler::TransformationFlipAndRotate90;
    case 6: return QImageIOHandler::TransformationRotate90;
    case 7: return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8: return QImageIOHandler::TransformationRotate270;
    default: return QImageIOHandler::TransformationNone;
    }
}

QImage transformed(const QImage& image, QImageIOHandler::Transformations transformation)
{
    QImage result = image;
    // Qt's values are combinations of three bits: Rotate180 is mirror plus flip, and Rotate270 is
    // those two plus Rotate90. Testing the single bits therefore handles all eight cases;
    // orientation 8 becomes a half turn followed by a quarter turn. The mirroring must come first,
    // because swapping the steps would turn orientation 5 into 7.
    const bool mirror = transformation.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = transformation.testFlag(QImageIOHandler::TransformationFlip);
    if (mirror || flip)
        result = result.mirrored(mirror, flip);
    if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

} // namespace vk
