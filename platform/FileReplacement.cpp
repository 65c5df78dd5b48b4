// SPDX-License-Identifier: MIT
#include "platform/FileReplacement.h"

#include "platform/DescriptorGuard.h"

#include <QRandomGenerator>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

constexpr mode_t NewFileMode = 0666;
constexpr mode_t PermissionBits = 07777;
constexpr int NameAttempts = 8;

// 0, or the errno of the write that failed (a full disk, a quota, a file size limit).
int writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        at += n;
        left -= n;
    }
    return 0;
}

// The file's permissions as it is asked to have them; none to leave them as it was made.
std::optional<mode_t> modeFor(int folderFd, const QByteArray& name, const FileReplacement& how)
{
    if (how.mode)
        return how.mode;
    struct stat st {};
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & PermissionBits;
    return std::nullopt;
}

} // namespace

int replaceFile(int folderFd, const QByteArray& name, const QByteArray& bytes, const FileReplacement& how)
{
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < NameAttempts && fd < 0; ++attempt) {
        temporary = QByteArrayLiteral(".vuekit07-") + QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                    + QByteArrayLiteral(".tmp");
        fd = ::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      how.mode.value_or(NewFileMode));
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    DescriptorGuard file(fd);
    int error = 0;
    // Set explicitly, so the umask has no say in a mode that was asked for or kept.
    if (const std::optional<mode_t> mode = modeFor(folderFd, name, how); mode && ::fchmod(fd, *mode) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(fd, bytes);
    if (error == 0 && how.syncToDisk && ::fsync(fd) != 0)
        error = errno;
    if (::close(file.release()) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::renameat(folderFd, temporary.constData(), folderFd, name.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(folderFd, temporary.constData(), 0);
    return error;
}

} // namespace vk
