// SPDX-License-Identifier: MIT
#include "platform/ExifOrientation.h"

#include "platform/DescriptorReader.h"
#include "platform/EmbeddedThumbnail.h"
#include "platform/ExifBlock.h"

namespace vk {

namespace {
// As large as a JPEG's APP1 segment lets EXIF data be.
constexpr qint64 LargestExifBlock = 0xFFFF;
// The literal's size is taken at compile time, so its two zero bytes count and the prefix is 6
// bytes long.
const QByteArray ExifPrefix = QByteArrayLiteral("Exif\0\0");
} // namespace

QImageIOHandler::Transformations exifOrientation(int fd, const PictureHeader& header)
{
    if (header.exifBytes <= 0 || header.exifBytes > LargestExifBlock)
        return QImageIOHandler::TransformationNone;
    DescriptorReader block(fd, header.exifOffset, header.exifBytes);
    QByteArray exif = block.readAll();
    // A short read or a cancelled decode counts as no orientation, so the picture is left as
    // stored.
    if (exif.size() != header.exifBytes || block.failed())
        return QImageIOHandler::TransformationNone;
    // Offsets in the block count from the TIFF byte order mark, so the prefix has to go before
    // parsing.
    if (exif.startsWith(ExifPrefix))
        exif.remove(0, ExifPrefix.size());
    const ExifFacts facts = readExifBlock(reinterpret_cast<const uchar*>(exif.constData()), exif.size());
    return exifTransformation(facts.orientation);
}

} // namespace vk
