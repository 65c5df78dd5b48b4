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
    /// cannot be opened, 481 when its content is not JPEG, BMP or GIF or would take too much
    /// memory to decode.
    static Picture load(const QString& path);
    static Picture tryLoad(const QString& path, QString* error = nullptr) noexcept;
    /// A listed file, opened inside the folder it was listed from.
    static Picture load(const File& file);
    static Picture tryLoad(const File& file, QString* error = nullptr) noexcept;

    bool isNull() const { return !m_data; }
    /// The opened file's identity and version, read when it was opened.
    FileIdentity identity() const;
    QSize size() const; ///< displayed size, after EXIF orientation
    PictureHeader header() const;
    QImageIOHandler::Transformations transformation() const;

    /// Bytes that render(pixels) may take at most while it decodes.
    qint64 estimatedDecodeBytes(QSize pixels) const;

    /// Decoded and stretched to exactly `pixels` (aspect ratio not kept); a null image when the
    /// data is truncated or corrupt. Thread-safe: may be called from worker threads.
    QImage render(QSize pixels) const;

private:
    struct Data;
    static Picture open(int directoryFd, const QByteArray& nativeName);
    template <typename Source> static Picture tryLoading(const Source& source, QString* error) noexcept;
    std::shared_ptr<const Data> m_data;
};

} // namespace vk
