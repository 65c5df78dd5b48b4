// SPDX-License-Identifier: MIT
#include "platform/PictureCodecs.h"

#include "platform/BmpHeader.h"
#include "platform/ContentBytes.h"
#include "platform/DescriptorReader.h"
#include "platform/EmbeddedThumbnail.h"
#include "platform/GifHeader.h"
#include "platform/JpegHeader.h"
#include "platform/MappedImage.h"
#include "platform/PngHeader.h"
#include "platform/ScaledJpegDecoder.h"
#include "platform/ThreadScaling.h"
#include "platform/TiffHeader.h"
#include "platform/WebpHeader.h"

#include <QIODevice>
#include <QImageReader>

namespace vk {

namespace {

bool startsWith(ContentBytes& bytes, const char* magic, int length)
{
    uchar start[8];
    return length <= int(sizeof start) && bytes.read(0, start, length) && std::memcmp(start, magic, size_t(length)) == 0;
}

PictureHeader jpegHeader(ContentBytes& bytes)
{
    return startsWith(bytes, "\xFF\xD8", 2) ? readJpegHeader(bytes) : PictureHeader();
}

PictureHeader bmpHeader(ContentBytes& bytes)
{
    return startsWith(bytes, "BM", 2) ? readBmpHeader(bytes) : PictureHeader();
}

PictureHeader gifHeader(ContentBytes& bytes)
{
    return startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6) ? readGifHeader(bytes) : PictureHeader();
}

bool gifComplete(ContentBytes& bytes, qint64) { return gifBlocksComplete(bytes); }

bool pngComplete(ContentBytes& bytes, qint64 size) { return pngChunksEnd(bytes, size) >= 0; }

// JPEG, BMP and GIF: a JPEG at exactly `pixels`, the others at their own size. Runs on the
// calling thread (but for Qt's scaling of CMYK JPEGs, which are rare).
QImage decodeJpegBmpGif(DescriptorReader& device, const PictureHeader& header, QSize pixels,
                        QImageIOHandler::Transformations transformation)
{
    if (header.format == PictureFormat::Jpeg) {
        QImage image;
        const ScaledJpegDecoder::Outcome outcome = ScaledJpegDecoder::decode(device, pixels, image);
        if (outcome != ScaledJpegDecoder::Outcome::NotHandled) {
            // A decoder that ran out of data fills the rest with grey and calls it a success.
            if (outcome == ScaledJpegDecoder::Outcome::Failed || device.wantedMoreThanThere() || device.failed())
                return {};
            return transformed(image, transformation);
        }
        device.seek(0);
    }
    QImageReader reader(&device);
    restrictReader(reader, header.format);
    const bool palette = header.format == PictureFormat::Bmp && header.indexed;
    QImage image;
    if (header.format == PictureFormat::Bmp) {
        // Qt's BMP reader decodes into the image it is given when that has the picture's size and
        // format (8-bit indices for palette pictures, 32-bit pixels for the others, unless they
        // have alpha), and leaves the pixels that run-length data skips or never reaches as they
        // are: given none, they would hold whatever the memory held before.
        image = mappedImage(header.size, palette ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (image.isNull())
            return {};
    } else if (header.format == PictureFormat::Jpeg) {
        // Only what the decoder above leaves (CMYK): Qt's reader scales it itself.
        reader.setScaledSize(pixels);
    }
    // A decoder that ran out of data fills the rest with grey and calls it a success.
    if (!reader.read(&image) || image.isNull() || device.wantedMoreThanThere() || device.failed())
        return {};
    if (palette) {
        // Pixels may name colours past the end of the file's palette, and Qt's conversions look
        // them up without a bound: every index gets a colour (black) before the picture is scaled.
        // (One-bit pictures come as Qt's two-colour format, the rest as 8-bit indices.)
        const qsizetype indices = qsizetype(1) << qMin(image.depth(), 8);
        if (image.depth() <= 8 && image.colorCount() < indices) {
            QList<QRgb> colours = image.colorTable();
            colours.resize(indices, qRgb(0, 0, 0));
            image.setColorTable(colours);
        }
    }
    return image;
}

// PNG, WebP and TIFF through Qt's image plugins: at `pixels` where the plugin scales as it
// decodes, else at the picture's own size and stretched on this thread (Qt would scale it on
// threads of its global pool), then turned as the loader read (from Qt's reader where it tells, else from the file's
// EXIF data). An animation gives its first frame.
QImage decodeThroughPlugin(DescriptorReader& device, const PictureHeader& header, QSize pixels,
                           QImageIOHandler::Transformations transformation)
{
    QImageReader reader(&device);
    restrictReader(reader, header.format);
    reader.setAutoTransform(false);
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(pixels);
    QImage image;
    // A decoder that ran out of data may fill the rest and call it a success.
    if (!reader.read(&image) || image.isNull() || device.wantedMoreThanThere() || device.failed())
        return {};
    // Stretched before it is turned, so that only the small picture is copied by the turn.
    return transformed(scaledInThisThread(image, pixels), transformation);
}

// Every kind, in the order content is tried. HEIF, AVIF and camera raw files have no reader
// here yet: their entries take one each (a header reader of its own and a decode).
const PictureCodec Codecs[] = {
    {PictureFormat::Jpeg, PictureKind::Jpeg, "jpeg", "image/jpeg", "JPEG", true, true, jpegHeader, nullptr,
     decodeJpegBmpGif},
    {PictureFormat::Bmp, PictureKind::Bmp, "bmp", "image/bmp", "BMP", true, false, bmpHeader, nullptr,
     decodeJpegBmpGif},
    {PictureFormat::Gif, PictureKind::Gif, "gif", "image/gif", "GIF", true, false, gifHeader, gifComplete,
     decodeJpegBmpGif},
    {PictureFormat::Png, PictureKind::Png, "png", "image/png", "PNG", true, false, readPngHeader, pngComplete,
     decodeThroughPlugin},
    {PictureFormat::WebP, PictureKind::WebP, "webp", "image/webp", "WebP", true, false, readWebpHeader, nullptr,
     decodeThroughPlugin},
    {PictureFormat::Tiff, PictureKind::Tiff, "tiff", "image/tiff", "TIFF", true, true, readTiffHeader, nullptr,
     decodeThroughPlugin},
    {PictureFormat::Heif, PictureKind::Heif, nullptr, "image/heif", "HEIF", true, false, nullptr, nullptr, nullptr},
    {PictureFormat::Avif, PictureKind::Avif, nullptr, "image/avif", "AVIF", true, false, nullptr, nullptr, nullptr},
    {PictureFormat::Raw, PictureKind::Raw, nullptr, "image/x-dcraw", "Camera raw", false, false, nullptr, nullptr,
     nullptr},
};

} // namespace

const PictureCodec* pictureCodec(PictureFormat format)
{
    for (const PictureCodec& codec : Codecs) {
        if (codec.format == format)
            return &codec;
    }
    return nullptr;
}

const PictureCodec* pictureCodecOfKind(PictureKind kind)
{
    for (const PictureCodec& codec : Codecs) {
        if (codec.kind == kind)
            return &codec;
    }
    return nullptr;
}

void restrictReader(QImageReader& reader, PictureFormat format)
{
    // Only the decoder the content was recognised as: Qt must never hand these bytes to another
    // plugin, whatever they or the file name look like.
    const PictureCodec* codec = pictureCodec(format);
    reader.setFormat(codec && codec->qtFormat ? QByteArray(codec->qtFormat) : QByteArray());
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(int(PictureDecodeLimitBytes >> 20));
    reader.setAutoTransform(true);
}

PictureHeader readPictureHeader(QIODevice& device, PictureKinds kinds, PictureKind named)
{
    if (!device.isReadable())
        return {};
    ContentBytes bytes(device);
    // A file named as a kind that is asked for, but that only its name tells or that has no
    // reader yet, is that kind's reader's alone: no other kind's decoder is given it.
    const PictureCodec* byName = kinds.testFlag(named) ? pictureCodecOfKind(named) : nullptr;
    if (byName && (!byName->byContent || !byName->readHeader))
        return byName->readHeader ? byName->readHeader(bytes) : PictureHeader();
    for (const PictureCodec& codec : Codecs) {
        if (!codec.byContent || !codec.readHeader || !kinds.testFlag(codec.kind))
            continue;
        if (PictureHeader header = codec.readHeader(bytes); header.format != PictureFormat::Unknown)
            return header;
    }
    return {};
}

} // namespace vk
