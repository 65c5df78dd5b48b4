// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QThreadPool;

namespace vk {

// A folder as listed when it was opened: its regular files (a symbolic link counts when it
// leads to a regular file), in case-insensitive name order. Subfolders, FIFOs, sockets,
// devices and dangling or looping links are not files and are never opened.
class Folder {
public:
    Folder(QString path, QList<FilePtr> files, std::shared_ptr<const DirectoryHandle> directory = {})
        : m_path(std::move(path)), m_files(std::move(files)), m_directory(std::move(directory))
    {
    }
    const QString& Path() const { return m_path; }
    const QList<FilePtr>& Files() const { return m_files; }
    qsizetype Count() const { return m_files.size(); }

private:
    QString m_path;
    QList<FilePtr> m_files;
    std::shared_ptr<const DirectoryHandle> m_directory; // open while the folder object lives
};

using FolderPtr = QSharedPointer<Folder>;

class FileSystemObject {
public:
    // Throws AutomationError 76 when the path is empty, does not exist or is not a folder, and
    // 70 when the folder may not be read, 52 when its name is longer than the system can open or
    // holds a NUL character.
    FolderPtr GetFolder(const QString& path) const;
    bool FileExists(const QString& path) const;

    // Reads the attributes of all these files at once on the given worker threads, so a long
    // folder's stats overlap instead of queueing one by one; each file keeps what it read.
    static void readAttributes(const QList<FilePtr>& files, QThreadPool& workers);
};

} // namespace vk
