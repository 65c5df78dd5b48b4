// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace vk {

// How a file is put in place of another of its name.
struct FileReplacement {
    // The new file's permissions: exactly these; unset, those of the file it replaces, or for a
    // file that was not there, read and write for all as far as the umask allows.
    std::optional<mode_t> mode;
    // Whether the bytes are on the disk before the file takes the name: a file system that
    // allocates late reports a full disk only then.
    bool syncToDisk = false;
};

// Puts `bytes` in place of the file `name` in the open folder `folderFd`, whole or not at all:
// they go to a file of a name of its own in the same folder first, which then takes the name,
// so a reader never sees part of them, and a failure leaves the file that was there as it was
// and nothing beside it. Returns 0, or the errno of the step that failed.
int replaceFile(int folderFd, const QByteArray& name, const QByteArray& bytes, const FileReplacement& how = {});

} // namespace vk
