// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <memory>
#include <utility>

namespace vk {

/// An open folder that the files listed from it are reached through, so each stat and open
/// skips the walk along the folder's path, and a folder whose path is close to the system's
/// path limit still gives every file in it.
class VUEKIT07_EXPORT DirectoryHandle {
public:
    /// `absolutePath` is where the folder was when it was opened, from the root (NativePath::absolute).
    explicit DirectoryHandle(int fd, QByteArray absolutePath = {}) : m_fd(fd), m_absolutePath(std::move(absolutePath)) {}
    ~DirectoryHandle();
    DirectoryHandle(const DirectoryHandle&) = delete;
    DirectoryHandle& operator=(const DirectoryHandle&) = delete;
    int fd() const { return m_fd; }
    const QByteArray& absolutePath() const { return m_absolutePath; }

private:
    int m_fd = -1;
    QByteArray m_absolutePath;
};

/// One regular file of a folder listing, shared by reference between the catalogue, the lists
/// and the host. Name, path and type are known from the listing; size and dates are read with
/// one stat the first time any of them is asked for, so files nobody looks at cost no stat.
class VUEKIT07_EXPORT File {
public:
    /// With a directory, the file is reached inside that open folder, which stays open while the
    /// file object lives: no path limit applies to the folder's name.
    File(const QString& folderPath, QString name, std::shared_ptr<const DirectoryHandle> directory = {});

    const QString& Name() const { return m_name; }
    const QString& Path() const { return m_path; }   ///< also the object's default value
    const QString& Type() const { return m_type; }
    /// These throw AutomationError 53 when the file is gone before its attributes were read.
    qint64 Size() const;
    QDateTime DateCreated() const;
    QDateTime DateLastModified() const;
    QDateTime DateLastAccessed() const;

    /// The same moments in milliseconds since the epoch, without building a local date-time.
    qint64 createdMSecs() const;
    qint64 modifiedMSecs() const;
    qint64 accessedMSecs() const;

    QByteArray nativePath() const;
    QByteArray nativeName() const;
    /// The path from the root, cleaned (NativePath::absolute): a file listed from a folder named
    /// relative to the current folder is found where the current folder was when it was
    /// listed. Empty when that cannot be told.
    QByteArray absoluteNativePath() const;
    /// The open folder the file is listed in; none for a file named by its path alone.
    const std::shared_ptr<const DirectoryHandle>& directory() const { return m_directory; }

    /// Reads the attributes now and keeps them; a failure is kept too and thrown by the first
    /// member that needs them. For reading many files' attributes on worker threads before
    /// anyone asks for them.
    void readAttributes() const noexcept;

private:
    struct Attributes {
        qint64 size = 0;
        qint64 created = 0;
        qint64 modified = 0;
        qint64 accessed = 0;
    };
    const Attributes& attributes() const;

    QString m_name;
    QString m_path;
    QString m_type;
    std::shared_ptr<const DirectoryHandle> m_directory;
    mutable Attributes m_attributes;
    mutable bool m_statted = false;
    mutable int m_readError = 0;
};

using FilePtr = QSharedPointer<File>;

} // namespace vk

Q_DECLARE_METATYPE(vk::FilePtr)
