// SPDX-License-Identifier: MIT
#include "platform/File.h"

#include "platform/AutomationError.h"
#include "platform/FileTypeText.h"
#include "platform/NativePath.h"

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {
// A File fixes its name, path and type text when built, and gets its size and dates from a single
// statx, kept as milliseconds (1 s and 500000000 ns become 1500). The size and date members all go
// through attributes(), which calls readAttributes() when nothing is kept yet and turns a kept
// errno into an AutomationError. The kept values are mutable and have no lock, so a worker's
// readAttributes() must have finished before another thread asks the same object.
qint64 msecs(const statx_timestamp& t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }
} // namespace

DirectoryHandle::~DirectoryHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

File::File(const QString& folderPath, QString name, std::shared_ptr<const DirectoryHandle> directory)
    : m_name(std::move(name)), m_type(fileTypeText(m_name)), m_directory(std::move(directory))
{
    // Keeps a file in the root at "/a.jpg" rather than "//a.jpg". An empty folder path would also
    // name the root, so callers pass "." for the current folder.
    if (folderPath.endsWith(QLatin1Char('/')))
        m_path = folderPath + m_name;
    else
        m_path = folderPath + QLatin1Char('/') + m_name;
}

QByteArray File::nativePath() const { return NativePath::encode(m_path); }
QByteArray File::nativeName() const { return NativePath::encode(m_name); }

QByteArray File::absoluteNativePath() const
{
    // The folder's path is clean already, and a listed name is neither "." nor "..".
    if (m_directory && !m_directory->absolutePath().isEmpty()) {
        const QByteArray& folder = m_directory->absolutePath();
        if (folder.endsWith('/'))
            return folder + nativeName();
        return folder + '/' + nativeName();
    }
    return NativePath::absolute(nativePath());
}

void File::readAttributes() const noexcept
{
    struct statx sx {};
    // With a directory only the name is looked up, starting from its descriptor; otherwise the
    // whole path is, from the current folder if it is relative.
    const std::optional<QByteArray> path = NativePath::systemPath(m_directory ? m_name : m_path);
    const int base = m_directory ? m_directory->fd() : AT_FDCWD;
    if (!path) {
        m_readError = ENOENT;
        return;
    }
    // Symbolic links are followed, so the attributes are those of the target. AT_STATX_DONT_SYNC
    // accepts what the system has cached, which on a network file system may lag behind the
    // server.
    if (statx(base, path->constData(), AT_STATX_DONT_SYNC, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
        m_readError = errno;
        return;
    }
    m_attributes.size = qint64(sx.stx_size);
    m_attributes.modified = msecs(sx.stx_mtime);
    m_attributes.accessed = msecs(sx.stx_atime);
    // Where the file system keeps no birth time, the earlier of the change and modification
    // times is the best known bound for when the file came to be.
    m_attributes.created = (sx.stx_mask & STATX_BTIME) ? msecs(sx.stx_btime)
                                                       : std::min(msecs(sx.stx_ctime), m_attributes.modified);
    // Set only on success: a later call that fails leaves m_statted and the earlier values in
    // place, and attributes() goes on returning them.
    m_readError = 0;
    m_statted = true;
}

const File::Attributes& File::attributes() const
{
    // A nonzero m_readError means an earlier read, perhaps on a worker, has failed; that failure
    // is thrown below without another statx.
    if (!m_statted && m_readError == 0)
        readAttributes();
    if (m_statted)
        return m_attributes;
    // Reported once; a later request reads again.
    const int error = std::exchange(m_readError, 0);
    if (error == EACCES)
        throw AutomationError(AutomationError::PermissionDenied, QStringLiteral("Permission denied: %1").arg(m_path));
    // Every errno other than EACCES ends here, not just ENOENT.
    throw AutomationError(AutomationError::FileNotFound, QStringLiteral("File not found: %1").arg(m_path));
}

qint64 File::Size() const { return attributes().size; }
qint64 File::createdMSecs() const { return attributes().created; }
qint64 File::modifiedMSecs() const { return attributes().modified; }
qint64 File::accessedMSecs() const { return attributes().accessed; }
QDateTime File::DateCreated() const { return QDateTime::fromMSecsSinceEpoch(createdMSecs()); }
QDateTime File::DateLastModified() const { return QDateTime::fromMSecsSinceEpoch(modifiedMSecs()); }
QDateTime File::DateLastAccessed() const { return QDateTime::fromMSecsSinceEpoch(accessedMSecs()); }

} // namespace vk
