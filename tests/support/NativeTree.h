// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace vk::test {

// Removes the file or folder at `path` (given as the bytes of its name) and everything below it.
// Works by the bytes of each name, so entries whose names are not valid UTF-8 go too, and gives
// the owner rwx on every folder and rw on every file first, so entries a test locked go too.
// Symbolic links are removed, never followed. Returns false when anything is left.
bool removeNativeTree(const QByteArray& path);

} // namespace vk::test
