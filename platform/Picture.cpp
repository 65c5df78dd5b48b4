// SPDX-License-Identifier: MIT
#include "platform/Picture.h"

#include "platform/AutomationError.h"
#include "platform/DcScanDecode.h"
#include "platform/DescriptorGuard.h"
#include "platform/DescriptorReader.h"
#include "platform/EmbeddedThumbnail.h"
#include "platform/HeifPicture.h"
#include "platform/MappedImage.h"
#include "platform/NativePath.h"
#include "platform/RawPreview.h"
#include "platform/ScaledJpegDecoder.h"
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

QByteArray readerFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: return QByteArrayLiteral("jpeg");
    case PictureFormat::Bmp: return QByteArrayLiteral("bmp");
    case PictureFormat::Gif: return QByteArrayLiteral("gif");
    case PictureFormat::Heif:
    case PictureFormat::Raw:
    case PictureFormat::Unknown: break;
    }
    return {};
}

// Only the decoder the content was sniffed as: Qt must never hand these bytes to another
// plugin, whatever they or the file name look like.
void restrictReader(QImageReader& reader, PictureFormat format)
{
    reader.setFormat(readerFormat(format));
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(int(PictureDecodeLimitBytes >> 20));
    reader.setAutoTransform(true);
}

// Decodes what `device` holds and turns it as the picture is turned: a JPEG at exactly `pixels`
// (the size before the turn), the other pictures at their own size, for the caller to stretch;
// null when it does not decode whole. Runs on the calling thread (but for Qt's scaling of CMYK
// JPEGs, which are rare).
QImage decodeAt(DescriptorReader& device, const PictureHeader& header, QSize pixels,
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

// The kinds read by a library of their own, known by the file's extension (case-blind).
enum class NamedKind { Other, Heif, Raw };

NamedKind kindOfName(const QByteArray& native)
{
    static const QList<QByteArray> heif {"heic", "heif", "hif", "avif"};
    static const QList<QByteArray> raw {"dng", "cr2", "cr3", "nef", "arw", "orf", "rw2", "raf", "pef"};
    const qsizetype dot = native.lastIndexOf('.');
    if (dot < 0)
        return NamedKind::Other;
    const QByteArray extension = native.mid(dot + 1).toLower();
    if (heif.contains(extension))
        return NamedKind::Heif;
    return raw.contains(extension) ? NamedKind::Raw : NamedKind::Other;
}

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

Picture Picture::load(const QString& path)
{
    // A name the system cannot be given is no file: open refuses the empty name.
    return open(AT_FDCWD, NativePath::systemPath(path).value_or(QByteArray()));
}

Picture Picture::load(const File& file)
{
    if (const auto& directory = file.directory())
        return open(directory->fd(), file.nativeName());
    return open(AT_FDCWD, file.nativePath());
}

Picture Picture::open(int directoryFd, const QByteArray& native)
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
    data->header = readPictureHeader(device);
    if (device.failed())
        throw AutomationError(AutomationError::PathFileAccessError, {});
    // HEIF, AVIF and camera raw content is not sniffed: such files are read by their name.
    const NamedKind named = data->header.valid() ? NamedKind::Other : kindOfName(native);
    qint64 smallestDecodeBytes = 0;
    if (named == NamedKind::Heif) {
        const HeifHeader heif = readHeifHeader(device);
        data->header = {};
        data->header.format = PictureFormat::Heif;
        data->header.size = heif.size;
        data->heifThumbnail = heif.thumbnailSize;
        smallestDecodeBytes = heifDecodeBytes(heif.thumbnailSize.isEmpty() ? heif.size : heif.thumbnailSize, QSize(1, 1));
    } else if (named == NamedKind::Raw) {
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

    if (data->header.format == PictureFormat::Jpeg) {
        data->dcScanCoefficientBytes = dcScanCoefficientBytes(device);
        // Qt's own reading of the EXIF orientation, so that size() agrees with what render applies.
        QImageReader reader(&device);
        restrictReader(reader, data->header.format);
        data->transformation = reader.transformation();
        data->thumbnail = findEmbeddedThumbnail(data->fd, data->header, data->transformation);
    }

    Picture picture;
    picture.m_data = std::move(data);
    return picture;
}

template <typename Source> Picture Picture::tryLoading(const Source& source, QString* error) noexcept
{
    try {
        return load(source);
    } catch (const AutomationError& e) {
        if (error)
            *error = e.description();
    } catch (...) {
        if (error)
            *error = AutomationError::standardDescription(AutomationError::InvalidPicture);
    }
    return {};
}

Picture Picture::tryLoad(const QString& path, QString* error) noexcept { return tryLoading(path, error); }
Picture Picture::tryLoad(const File& file, QString* error) noexcept { return tryLoading(file, error); }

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
    if (data.header.format == PictureFormat::Heif)
        return decodeHeif(device, pixels, HeifSource::Primary);
    if (data.header.format == PictureFormat::Raw)
        return decodeRawPreview(device, data.preview, pixels);
    if (device.size() < data.header.minimumBytes)
        return {};
    if (data.header.format == PictureFormat::Gif && !gifIsComplete(device))
        return {};

    // A progressive JPEG drawn at an eighth or less comes from the scans such a decode reads; the
    // rest through the decoders above. Both stretch on this thread.
    const QSize stored = data.swappedByTurn(pixels);
    const std::optional<QImage> fromDcScans = decodeFromDcScans(device, data.header, stored);
    const QImage image = fromDcScans ? transformed(*fromDcScans, data.transformation)
                                     : decodeAt(device, data.header, stored, data.transformation);
    return image.isNull() ? image : scaledInThisThread(image, pixels);
}

QSize Picture::embeddedThumbnailSize() const
{
    if (m_data && m_data->header.format == PictureFormat::Heif)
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
    if (data.header.format == PictureFormat::Heif) {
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
