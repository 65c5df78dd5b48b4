// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace vk {

// Whether the bytes are a whole PNG file by its chunk layout alone: the signature, then chunks
// whose declared lengths each fit in what is left of the file, the last an empty IEND at the
// very end. The PNG decoder sets a chunk's declared length aside before it reads the chunk, so
// a file of a few bytes that declares a chunk of two gigabytes would otherwise cost that much.
bool isWholePngFile(const QByteArray& bytes);

} // namespace vk
