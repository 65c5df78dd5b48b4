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

struct Emptied {
    bool emptied;
    int fd; // the folder's descriptor, taken over by the caller
};

// Removes everything inside the folder open as `folderFd`, which this takes over. Going into a
// subfolder it lets go of the folder and finds it again through the subfolder's "..", so however
// deep the tree, no more than two descriptors are open at once.
Emptied emptyFolder(int folderFd)
{
    DIR* stream = ::fdopendir(::fcntl(folderFd, F_DUPFD_CLOEXEC, 0));
    if (!stream)
        return {false, folderFd};
    // All names first: removing entries while the stream is read may make it skip some.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(stream);
    bool emptied = true;
    int fd = folderFd;
    for (const std::string& name : names) {
        struct stat st;
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            emptied = emptied && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            ::fchmodat(fd, name.c_str(), (st.st_mode & 07777) | OwnerFolderRights, 0);
            const int child = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                emptied = false;
                continue;
            }
            ::close(fd);
            const Emptied inside = emptyFolder(child);
            fd = ::openat(inside.fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(inside.fd);
            if (fd < 0)
                return {false, -1};
            if (!inside.emptied || ::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
                emptied = false;
        } else {
            if (S_ISREG(st.st_mode))
                ::fchmodat(fd, name.c_str(), (st.st_mode & 07777) | OwnerFileRights, 0);
            if (::unlinkat(fd, name.c_str(), 0) != 0)
                emptied = false;
        }
    }
    return {emptied, fd};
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
    const Emptied inside = emptyFolder(fd);
    if (inside.fd >= 0)
        ::close(inside.fd);
    return ::rmdir(path.constData()) == 0 && inside.emptied;
}

bool makeFolderChain(const QByteArray& path, int depth)
{
    if (::mkdir(path.constData(), 0755) != 0)
        return false;
    int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; fd >= 0 && level < depth; ++level) {
        const int child = ::mkdirat(fd, "d", 0755) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        fd = child;
    }
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace vk::test
