// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace vk {

// The desktop's shared thumbnail store, as the freedesktop.org thumbnail standard (0.9) lays it
// out: PNG files named by the MD5 of the original's file:// URI, in one folder per size class
// under a root that every program of the desktop shares. What a stored file says is checked
// against the original before it is believed, since any program (or anyone) may have put it
// there. Holds nothing that changes: read and write may run on any number of threads at once.
class SharedThumbnailStore {
public:
    // The size classes, by the longest side of their thumbnails.
    static constexpr int SizeClasses[] = {128, 256, 512, 1024};

    // An empty folder means defaultRoot().
    explicit SharedThumbnailStore(const QString& rootFolder = {});
    // "thumbnails" in $XDG_CACHE_HOME, or in ~/.cache when that is unset, empty or relative.
    static QString defaultRoot();
    const QString& root() const { return m_root; }

    // What the store needs to know of an original picture file.
    struct Original {
        QByteArray nativePath; // from the root and cleaned (NativePath::absolute), links not resolved
        qint64 mtimeSeconds = 0; // st_mtime of the file as opened
        qint64 size = 0;         // st_size
        QSize pictureSize;       // displayed size, after EXIF orientation
        QByteArray mimeType;     // "image/jpeg", "image/bmp", "image/gif"
    };

    // The smallest size class whose thumbnail of a picture of `pictureSize` covers `cellPixels`
    // in both directions; 0 when none does, or when the picture is no larger than that
    // thumbnail would be (decoding the picture itself is then as cheap).
    static int sizeClassFor(QSize pictureSize, QSize cellPixels);
    // A picture's thumbnail in a size class: longest side the class, aspect ratio kept, each
    // side rounded and at least 1. Invalid for an empty picture or a size that is no class.
    static QSize thumbnailSize(QSize pictureSize, int sizeClass);
    // The file:// URI of an absolute native path, escaped byte by byte as GLib escapes it, so
    // thumbnails other programs of the desktop wrote are found under the same name. Empty for
    // a relative path.
    static QByteArray uriFor(const QByteArray& absoluteNativePath);

    // A stored thumbnail of `original` that covers `cellPixels` in both directions, from the
    // class sizeClassFor gives or a larger one; null when there is none that is valid for the
    // original as it is now.
    QImage read(const Original& original, QSize cellPixels) const;
    // Stores `thumbnail`, which must be thumbnailSize(original.pictureSize, sizeClass), for
    // `original`. False when it was skipped: a path that is not absolute or lies inside the
    // store, a store folder that is a link or not the user's own, or a failed write (which
    // leaves nothing behind). Never shows a message.
    bool write(const Original& original, int sizeClass, const QImage& thumbnail) const;

private:
    QString m_root;
    QByteArray m_nativeRoot;
};

} // namespace vk
