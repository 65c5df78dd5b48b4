// SPDX-License-Identifier: MIT
#include "platform/PictureHeader.h"

#include "platform/ContentBytes.h"
#include "platform/GifHeader.h"
#include "platform/HeifPicture.h"
#include "platform/JpegHeader.h"
#include "platform/ScaledJpegDecoder.h"

#include <QIODevice>
#include <QtMath>

namespace vk {

bool PictureHeader::valid() const
{
    return format != PictureFormat::Unknown && size.width() > 0 && size.height() > 0;
}

PictureHeader readPictureHeader(QIODevice& device)
{
    return readPictureHeader(device, DefaultPictureKinds);
}

qint64 estimatedDecodeBytes(const PictureHeader& header, QSize target)
{
    if (!header.valid())
        return 0;
    const qint64 width = header.size.width();
    const qint64 height = header.size.height();
    if (target.isEmpty())
        target = header.size;
    // The stretched result, and a second copy while EXIF orientation turns it.
    const qint64 resultBytes = saturatingProduct(qint64(target.width()) * target.height(), qint64(4 * 2));

    switch (header.format) {
    case PictureFormat::Bmp:
    case PictureFormat::Gif:
        // Neither decoder can scale: the full picture comes first, then the scaled copy. A
        // picture of palette indices is turned into 32 bits a pixel before it is scaled, with
        // the indices still held.
        return saturatingSum(saturatingProduct(width * height, header.indexed ? 5 : 4), resultBytes);
    case PictureFormat::Jpeg: {
        // libjpeg decodes at the smallest scale M/8 that still covers the target. A large
        // scaled-down picture goes a row at a time into the averaging and is never held whole;
        // a small one, and a CMYK one (decoded by Qt's reader), is.
        const QSize scaled = ScaledJpegDecoder::decodedSize(header.size, target);
        const qint64 outWidth = scaled.width();
        const bool streamed = header.components != 4 && ScaledJpegDecoder::streamsRows(header.size, target);
        const qint64 decoded = streamed ? 0 : outWidth * scaled.height() * 4;
        // Row groups for upsampling and colour conversion, generously.
        const qint64 rows = (outWidth + 64) * 4 * 96;
        const qint64 coefficients = header.progressive ? header.coefficientBytes : 0;
        return saturatingSum(coefficients + decoded + rows, resultBytes);
    }
    case PictureFormat::Png:
    case PictureFormat::Tiff:
    case PictureFormat::WebP: {
        // Qt's plugins decode the whole picture (64 bits a pixel for 16-bit samples, 8-bit
        // indices first for a palette), and an animation's canvas besides, before it is scaled.
        const qint64 pixels = width * height;
        qint64 decoded = saturatingProduct(pixels, header.deep ? 8 : 4);
        if (header.indexed)
            decoded = saturatingSum(decoded, pixels);
        if (header.animated)
            decoded = saturatingSum(decoded, saturatingProduct(pixels, 4));
        return saturatingSum(decoded, resultBytes);
    }
    case PictureFormat::Heif:
    case PictureFormat::Avif:
        return heifDecodeBytes(header.size, target);
    case PictureFormat::Raw: // the loaded picture knows its preview: Picture::estimatedDecodeBytes
    case PictureFormat::Unknown:
        break;
    }
    return 0;
}

bool gifIsComplete(QIODevice& device)
{
    ContentBytes bytes(device);
    return gifBlocksComplete(bytes);
}

} // namespace vk
