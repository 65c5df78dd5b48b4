// SPDX-License-Identifier: MIT
#include "platform/FileSystemObject.h"

#include "platform/AutomationError.h"
#include "platform/NativePath.h"
#include "platform/ThreadHandOver.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

// Lists a folder's regular files as sorted File objects, reads their attributes in bulk and tests
// whether one path is a regular file. GetFolder opens the folder once, reads its entries into name
// and upper-case pairs, sorts those and only then creates the files, which share one directory
// handle with the folder returned. GetFolder itself does not call readAttributes, so that is a
// separate step for the caller. Failures in GetFolder surface as AutomationError, while FileExists
// answers false.
struct Entry {
    QString name;
    QString upper;
};

bool isRegularEntry(int dirFd, const dirent* d)
{
    if (d->d_type == DT_REG)
        return true;
    // Some file systems report no type for an entry, so an unknown one needs a stat just as a link
    // does; the other types are settled without one.
    if (d->d_type != DT_LNK && d->d_type != DT_UNKNOWN)
        return false;
    struct stat st {};
    // Follows the link; a dangling or looping link fails here and is not a file.
    return fstatat(dirFd, d->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

QString withoutTrailingSlash(const QString& path)
{
    QString p = path;
    // "/photos//" becomes "/photos", but a lone "/" stays, since stripping it would leave an empty
    // path.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// Orders names as the case-insensitive file systems list them: by their upper-case form,
// code unit by code unit; names equal but for case keep a stable order.
bool folderNameLess(const QString& upperA, const QString& nameA, const QString& upperB, const QString& nameB)
{
    // Upper case decides where punctuation falls: "ab" sorts before "a_", because B (0x42) is
    // below the underscore (0x5F), while b (0x62) is above it.
    const int c = QStringView(upperA).compare(QStringView(upperB), Qt::CaseSensitive);
    if (c != 0)
        return c < 0;
    return nameA < nameB;
}

} // namespace


FolderPtr FileSystemObject::GetFolder(const QString& path) const
{
    if (path.isEmpty())
        throw AutomationError(AutomationError::PathNotFound, QStringLiteral("Path not found: no folder was named"));
    const QString folderPath = withoutTrailingSlash(path);
    const std::optional<QByteArray> native = NativePath::systemPath(folderPath);
    if (!native)
        throw AutomationError(AutomationError::BadFileName,
                              QStringLiteral("Bad file name or number: the folder's name holds a NUL character: %1").arg(path));
    // O_DIRECTORY makes the open fail on anything but a folder, which then ends as PathNotFound
    // below.
    const int fd = ::open(native->constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Saved at once, as building the messages may change errno.
        const int error = errno;
        if (error == EACCES || error == EPERM)
            throw AutomationError(AutomationError::PermissionDenied, QStringLiteral("Permission denied: %1").arg(path));
        if (error == ENAMETOOLONG)
            throw AutomationError(AutomationError::BadFileName,
                                  QStringLiteral("Bad file name or number: the folder's name is too long to open: %1").arg(path));
        throw AutomationError(AutomationError::PathNotFound, QStringLiteral("Path not found: %1").arg(path));
    }
    // The listing reads through a duplicate; the original stays open for the files' stats.
    // Where the folder is now, so its files keep one name from the root whatever the current
    // folder becomes later.
    auto directory = std::make_shared<const DirectoryHandle>(fd, NativePath::absolute(*native));
    const int listingFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(listingFd >= 0 ? fdopendir(listingFd) : nullptr, &closedir);
    if (!dir) {
        if (listingFd >= 0)
            ::close(listingFd);
        throw AutomationError(AutomationError::PathFileAccessError, QStringLiteral("Path/File access error: %1").arg(path));
    }

    std::vector<Entry> entries;
    for (;;) {
        // readdir returns null both at the end and on failure; only an errno cleared before each
        // call tells them apart, so a listing cut short throws instead of passing as complete.
        errno = 0;
        const dirent* d = readdir(dir.get());
        if (!d) {
            if (errno != 0)
                throw AutomationError(AutomationError::PathFileAccessError,
                                      QStringLiteral("Path/File access error: %1").arg(path));
            break;
        }
        if ((d->d_name[0] == '.' && d->d_name[1] == 0) || (d->d_name[0] == '.' && d->d_name[1] == '.' && d->d_name[2] == 0))
            continue;
        if (!isRegularEntry(dirfd(dir.get()), d))
            continue;
        Entry e;
        e.name = NativePath::decode(QByteArray::fromRawData(d->d_name, qsizetype(strlen(d->d_name))));
        // Kept beside the name so the sort need not convert both names at every comparison.
        e.upper = e.name.toUpper();
        entries.push_back(std::move(e));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return folderNameLess(a.upper, a.name, b.upper, b.name);
    });

    QList<FilePtr> files;
    files.reserve(qsizetype(entries.size()));
    for (Entry& e : entries)
        files.append(FilePtr::create(folderPath, std::move(e.name), directory));
    return FolderPtr::create(folderPath, std::move(files), std::move(directory));
}

void FileSystemObject::readAttributes(const QList<FilePtr>& files, QThreadPool& workers)
{
    // Below this many files the threads cost more than they save.
    constexpr qsizetype ParallelFrom = 256;
    if (files.size() < ParallelFrom) {
        for (const FilePtr& f : files)
            f->readAttributes();
        return;
    }
    // Blocks until every file is done, so the loop below runs after all the announcements, taking
    // over each file under the same pointer its worker announced.
    QtConcurrent::blockingMap(&workers, files, [](const FilePtr& f) {
        f->readAttributes();
        announceHandOver(f.get());
    });
    for (const FilePtr& f : files)
        takeHandOver(f.get());
}

bool FileSystemObject::FileExists(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const std::optional<QByteArray> native = NativePath::systemPath(path);
    struct stat st {};
    // Follows links, so a link to a regular file counts; a folder or any failed stat gives false.
    return native && ::stat(native->constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace vk
