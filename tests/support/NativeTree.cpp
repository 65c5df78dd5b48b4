// SPDX-License-Identifier: MIT
#include "tests/support/NativeTree.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vk::test {

namespace {
constexpr mode_t OwnerFolderRights = S_IRWXU;
constexpr mode_t OwnerFileRights = S_IRUSR | S_IWUSR;

// Removes everything inside the folder open as `folderFd`, which this takes over and closes.
bool emptyFolder(int folderFd)
{
    DIR* stream = ::fdopendir(folderFd);
    if (!stream) {
        ::close(folderFd);
        return false;
    }
    // All names first: removing entries while the stream is read may make it skip some.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    bool emptied = true;
    const int fd = ::dirfd(stream);
    for (const std::string& name : names) {
        struct stat st;
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            emptied = emptied && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            ::fchmodat(fd, name.c_str(), (st.st_mode & 07777) | OwnerFolderRights, 0);
            const int child = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0 || !emptyFolder(child))
                emptied = false;
            if (::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
                emptied = false;
        } else {
            if (S_ISREG(st.st_mode))
                ::fchmodat(fd, name.c_str(), (st.st_mode & 07777) | OwnerFileRights, 0);
            if (::unlinkat(fd, name.c_str(), 0) != 0)
                emptied = false;
        }
    }
    ::closedir(stream);
    return emptied;
}
} // namespace

bool removeNativeTree(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0;
    ::chmod(path.constData(), (st.st_mode & 07777) | OwnerFolderRights);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool emptied = emptyFolder(fd);
    return ::rmdir(path.constData()) == 0 && emptied;
}

} // namespace vk::test
