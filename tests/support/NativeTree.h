// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace vk::test {

// Removes the file or folder at `path` (given as the bytes of its name) and everything below it.
// Works by the bytes of each name, so entries whose names are not valid UTF-8 go too, and gives
// the owner rwx on every folder and rw on every file first, so entries a test locked go too.
// Symbolic links are removed, never followed. Returns false when anything is left.
// However deep the tree, it holds two descriptors at most.
bool removeNativeTree(const QByteArray& path);

// Makes the folder `path` with a chain of `depth` folders nested inside it, each named "d":
// deeper than any path may name when the chain is long. False when any could not be made.
bool makeFolderChain(const QByteArray& path, int depth);

} // namespace vk::test
