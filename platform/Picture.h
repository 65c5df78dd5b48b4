// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"
#include "platform/File.h"
#include "platform/FileIdentity.h"
#include "platform/PictureHeader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <memory>

namespace vk {

/// What loading a picture file gives: it opens and checks the file and reads the header at load;
/// it decodes only when drawn, at the size drawn, honouring EXIF orientation. Copies share the
/// opened file, which stays open until the last copy goes.
class VUEKIT07_EXPORT Picture {
public:
    Picture() = default; ///< the empty picture

    /// Throws AutomationError 53 when the file is missing, 75 when it is not a regular file or
    /// cannot be opened, 481 when its content is none of `kinds` (by default JPEG, BMP or GIF),
    /// is of a kind that cannot be decoded, or would take too much memory to decode. HEIC, HEIF
    /// and AVIF pictures are read through libheif, and camera raw files load as the JPEG preview
    /// stored in them; 481 for one that holds no sound preview.
    static Picture load(const QString& path, PictureKinds kinds = DefaultPictureKinds);
    static Picture tryLoad(const QString& path, QString* error = nullptr,
                           PictureKinds kinds = DefaultPictureKinds) noexcept;
    /// A listed file, opened inside the folder it was listed from.
    static Picture load(const File& file, PictureKinds kinds = DefaultPictureKinds);
    static Picture tryLoad(const File& file, QString* error = nullptr, PictureKinds kinds = DefaultPictureKinds) noexcept;

    bool isNull() const { return !m_data; }
    /// The opened file's identity and version, read when it was opened.
    FileIdentity identity() const;
    QSize size() const; ///< displayed size, after EXIF orientation
    PictureHeader header() const;
    QImageIOHandler::Transformations transformation() const;

    /// Bytes that render(pixels) may take at most while it decodes.
    qint64 estimatedDecodeBytes(QSize pixels) const;

    /// Decoded and stretched to exactly `pixels` (aspect ratio not kept); a null image when the
    /// data is truncated or corrupt. Drawn from the thumbnail a camera stored in the file when
    /// that covers `pixels` (see renderEmbeddedThumbnail), else from the picture itself.
    /// Thread-safe: may be called from worker threads.
    QImage render(QSize pixels) const;
    /// The same from the picture's own data, never from a stored thumbnail.
    QImage renderPicture(QSize pixels) const;

    /// Whether the file holds a sound JPEG thumbnail (in its EXIF block) that holds enough
    /// pixels to be stretched to `pixels`, and its use is allowed.
    bool embeddedThumbnailCovers(QSize pixels) const;
    /// That thumbnail at exactly `pixels`, turned as the picture is; a null image when it does not
    /// cover `pixels`, is not allowed or does not decode whole. Reads only the thumbnail's bytes.
    QImage renderEmbeddedThumbnail(QSize pixels) const;
    /// The size of that thumbnail as shown (after EXIF orientation); empty when there is none.
    QSize embeddedThumbnailSize() const;
    /// Allows or forbids drawing this picture from its stored thumbnail (allowed by default);
    /// copies made afterwards keep the choice.
    void setEmbeddedThumbnailAllowed(bool allowed) { m_embeddedThumbnailAllowed = allowed; }
    bool embeddedThumbnailAllowed() const { return m_embeddedThumbnailAllowed; }

private:
    struct Data;
    static Picture open(int directoryFd, const QByteArray& nativeName, PictureKinds kinds, PictureKind named);
    template <typename Source>
    static Picture tryLoading(const Source& source, PictureKinds kinds, QString* error) noexcept;
    std::shared_ptr<const Data> m_data;
    bool m_embeddedThumbnailAllowed = true;
};

} // namespace vk
