// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/AutomationError.h"
#include "platform/ContentBytes.h"
#include "platform/DcScanDecode.h"
#include "platform/DescriptorGuard.h"
#include "platform/DescriptorReader.h"
#include "platform/EmbeddedThumbnail.h"
#include "platform/ExifOrientation.h"
#include "platform/HeifPicture.h"
#include "platform/NativePath.h"
#include "platform/PictureCodecs.h"
#include "platform/RawPreview.h"
#include "platform/StrictJpegDecoder.h"
#include "platform/ThreadScaling.h"

#include <QIODevice>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vk {

namespace {

// Read through libheif: HEIC, HEIF and AVIF.
bool isHeif(PictureFormat format) { return format == PictureFormat::Heif || format == PictureFormat::Avif; }

} // namespace

struct Picture::Data {
    ~Data()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd = -1;
    FileIdentity identity;
    PictureHeader header;
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;
    EmbeddedThumbnail thumbnail;
    qint64 dcScanCoefficientBytes = 0; // what a decode from its DC scans holds (JPEG)
    QSize heifThumbnail; // the largest thumbnail a HEIF file stores, as shown
    RawPreview preview;  // what a camera raw file is drawn from

    // A size as stored from the same size as shown, and back: a quarter turn swaps the sides.
    // (The decoders scale before they turn.)
    QSize swappedByTurn(QSize size) const
    {
        return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    }
};

Picture Picture::load(const QString& path, PictureKinds kinds)
{
    // A name the system cannot be given is no file: open refuses the empty name.
    return open(AT_FDCWD, NativePath::systemPath(path).value_or(QByteArray()), kinds, pictureKindOfName(path));
}

Picture Picture::load(const File& file, PictureKinds kinds)
{
    const PictureKind named = pictureKindOfName(file.Name());
    if (const auto& directory = file.directory())
        return open(directory->fd(), file.nativeName(), kinds, named);
    return open(AT_FDCWD, file.nativePath(), kinds, named);
}

Picture Picture::open(int directoryFd, const QByteArray& native, PictureKinds kinds, PictureKind named)
{
    // A NUL would end the name early and open some other file.
    if (native.isEmpty() || native.contains('\0'))
        throw AutomationError(AutomationError::FileNotFound, {});

    // Non-blocking so that a FIFO or a device put where a photo was cannot hang the open.
    const int fd = ::openat(directoryFd, native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        throw AutomationError(error == ENOENT || error == ENOTDIR ? AutomationError::FileNotFound
                                                                  : AutomationError::PathFileAccessError,
                              {});
    }
    DescriptorGuard guard(fd);
    // Checked on the opened descriptor, not the name: the name may point elsewhere by now.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw AutomationError(AutomationError::PathFileAccessError, {});

    auto data = std::make_shared<Data>();
    data->fd = guard.release();
    data->identity = FileIdentity::of(st);

    DescriptorReader device(data->fd);
    data->header = readPictureHeader(device, kinds, named);
    if (device.failed())
        throw AutomationError(AutomationError::PathFileAccessError, {});
    // HEIC, HEIF, AVIF and camera raw files are read through libraries of their own, known by
    // their names, and only when the kind is one of those asked for.
    const bool byOwnLibrary = !data->header.valid() && kinds.testFlag(named);
    qint64 smallestDecodeBytes = 0;
    if (byOwnLibrary && (named == PictureKind::Heif || named == PictureKind::Avif)) {
        const HeifHeader heif = readHeifHeader(device);
        data->header = {};
        data->header.format = named == PictureKind::Avif ? PictureFormat::Avif : PictureFormat::Heif;
        data->header.size = heif.size;
        data->heifThumbnail = heif.thumbnailSize;
        smallestDecodeBytes = heifDecodeBytes(heif.thumbnailSize.isEmpty() ? heif.size : heif.thumbnailSize, QSize(1, 1));
    } else if (byOwnLibrary && named == PictureKind::Raw) {
        data->preview = findRawPreview(device);
        data->header = data->preview.jpeg;
        data->header.format = PictureFormat::Raw;
        data->transformation = data->preview.transformation;
        smallestDecodeBytes = rawPreviewDecodeBytes(data->preview, QSize(1, 1));
    } else {
        smallestDecodeBytes = vk::estimatedDecodeBytes(data->header, QSize(1, 1));
    }
    if (device.failed())
        throw AutomationError(AutomationError::PathFileAccessError, {});
    if (!data->header.valid())
        throw AutomationError(AutomationError::InvalidPicture, {});
    // Even the smallest drawing of it would take too much.
    if (smallestDecodeBytes > PictureDecodeLimitBytes)
        throw AutomationError(AutomationError::InvalidPicture, {});

    if (data->header.format == PictureFormat::Jpeg)
        data->dcScanCoefficientBytes = dcScanCoefficientBytes(device);
    if (pictureCodec(data->header.format)->oriented) {
        // Qt's own reading of the orientation, so that size() agrees with what render applies.
        QImageReader reader(&device);
        restrictReader(reader, data->header.format);
        data->transformation = reader.transformation();
    } else if (data->header.format == PictureFormat::Png || data->header.format == PictureFormat::WebP) {
        // EXIF data that Qt's decoder passes over (PNG, WebP): turned here. libheif turns HEIF
        // pictures itself, and a raw file's preview is turned as the raw file says.
        data->transformation = exifOrientation(data->fd, data->header);
    }
    if (data->header.format == PictureFormat::Jpeg)
        data->thumbnail = findEmbeddedThumbnail(data->fd, data->header, data->transformation);

    Picture picture;
    picture.m_data = std::move(data);
    return picture;
}

template <typename Source>
Picture Picture::tryLoading(const Source& source, PictureKinds kinds, QString* error) noexcept
{
    try {
        return load(source, kinds);
    } catch (const AutomationError& e) {
        if (error)
            *error = e.description();
    } catch (...) {
        if (error)
            *error = AutomationError::standardDescription(AutomationError::InvalidPicture);
    }
    return {};
}

Picture Picture::tryLoad(const QString& path, QString* error, PictureKinds kinds) noexcept
{
    return tryLoading(path, kinds, error);
}
Picture Picture::tryLoad(const File& file, QString* error, PictureKinds kinds) noexcept
{
    return tryLoading(file, kinds, error);
}

QSize Picture::size() const
{
    if (!m_data)
        return {};
    return m_data->swappedByTurn(m_data->header.size);
}

FileIdentity Picture::identity() const
{
    return m_data ? m_data->identity : FileIdentity{};
}

PictureHeader Picture::header() const
{
    return m_data ? m_data->header : PictureHeader{};
}

QImageIOHandler::Transformations Picture::transformation() const
{
    return m_data ? m_data->transformation : QImageIOHandler::TransformationNone;
}

qint64 Picture::estimatedDecodeBytes(QSize pixels) const
{
    if (!m_data)
        return 0;
    const QSize stored = m_data->swappedByTurn(pixels);
    if (m_data->header.format == PictureFormat::Raw)
        return rawPreviewDecodeBytes(m_data->preview, stored);
    const qint64 fromDcScans =
        dcScanDecodeBytes(m_data->header, m_data->dcScanCoefficientBytes, stored, m_data->identity.size);
    return fromDcScans >= 0 ? fromDcScans : vk::estimatedDecodeBytes(m_data->header, stored);
}

QImage Picture::render(QSize pixels) const
{
    if (QImage image = renderEmbeddedThumbnail(pixels); !image.isNull())
        return image;
    return renderPicture(pixels);
}

QImage Picture::renderPicture(QSize pixels) const
{
    if (!m_data || pixels.isEmpty())
        return {};
    const Data& data = *m_data;
    if (estimatedDecodeBytes(pixels) > PictureDecodeLimitBytes)
        return {};

    DescriptorReader device(data.fd);
    if (isHeif(data.header.format))
        return decodeHeif(device, pixels, HeifSource::Primary);
    if (data.header.format == PictureFormat::Raw)
        return decodeRawPreview(device, data.preview, pixels);
    if (device.size() < data.header.minimumBytes)
        return {};
    const PictureCodec& codec = *pictureCodec(data.header.format);
    if (!codec.decode)
        return {};
    if (codec.isComplete) {
        ContentBytes bytes(device);
        if (!codec.isComplete(bytes, device.size()))
            return {};
    }

    // A progressive JPEG drawn at an eighth or less comes from the scans such a decode reads; the
    // rest through their kind's decoder. Both stretch on this thread.
    const QSize stored = data.swappedByTurn(pixels);
    const std::optional<QImage> fromDcScans = decodeFromDcScans(device, data.header, stored);
    const QImage image = fromDcScans ? transformed(*fromDcScans, data.transformation)
                                     : codec.decode(device, data.header, stored, data.transformation);
    return image.isNull() ? image : scaledInThisThread(image, pixels);
}

QSize Picture::embeddedThumbnailSize() const
{
    if (m_data && isHeif(m_data->header.format))
        return m_data->heifThumbnail;
    if (!m_data || !m_data->thumbnail.exists())
        return {};
    return m_data->swappedByTurn(m_data->thumbnail.size);
}

bool Picture::embeddedThumbnailCovers(QSize pixels) const
{
    return m_embeddedThumbnailAllowed && thumbnailCovers(embeddedThumbnailSize(), pixels);
}

QImage Picture::renderEmbeddedThumbnail(QSize pixels) const
{
    if (!embeddedThumbnailCovers(pixels))
        return {};
    const Data& data = *m_data;
    if (isHeif(data.header.format)) {
        DescriptorReader device(data.fd);
        return decodeHeif(device, pixels, HeifSource::Thumbnail);
    }
    DescriptorReader device(data.fd, data.thumbnail.offset, data.thumbnail.length);
    const QByteArray bytes = device.readAll();
    if (bytes.size() != data.thumbnail.length || device.failed())
        return {};
    // Decoded as stored, at the size that turns into `pixels`, and refused at the first sign of
    // damage: then the picture itself is decoded instead.
    const QSize stored = data.swappedByTurn(pixels);
    QImage image = decodeJpegStrictly(bytes, data.thumbnail.size, stored);
    if (image.isNull())
        return {};
    return transformed(scaledInThisThread(image, stored), data.transformation);
}

} // namespace vk
