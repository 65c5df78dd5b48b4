// SPDX-License-Identifier: MIT
#include "platform/PngChunks.h"

#include "platform/ContentBytes.h"
#include "platform/PngHeader.h"

#include <QBuffer>

namespace vk {

// Walks the chunks of an in-memory array; bytes left after IEND give false.
bool isWholePngFile(const QByteArray& bytes)
{
    // Shares the caller's data; QBuffer takes a pointer to a non-const array.
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    ContentBytes content(buffer);
    return pngChunksEnd(content, bytes.size()) == bytes.size();
}

} // namespace vk
