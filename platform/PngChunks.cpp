// SPDX-License-Identifier: MIT
#include "platform/PngChunks.h"

#include "platform/ContentBytes.h"

namespace vk {

namespace {
// Walks a PNG's chunks by their declared lengths, without decoding them or checking a CRC, and
// accepts the file only when the walk ends exactly on its last byte.
const QByteArray Signature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
// Length, type and CRC around each chunk's data.
constexpr qsizetype ChunkFrame = 12;
} // namespace

bool isWholePngFile(const QByteArray& bytes)
{
    if (!bytes.startsWith(Signature))
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype at = Signature.size();
    while (bytes.size() - at >= ChunkFrame) {
        const quint32 length = be32(data + at);
        // The loop condition keeps this subtraction from going negative. A 20-byte file leaves 20
        // - 8 - 12 = 0, so its one chunk must be empty.
        if (length > quint32(bytes.size() - at - ChunkFrame))
            return false;
        const bool end = std::memcmp(data + at + 4, "IEND", 4) == 0;
        at += ChunkFrame + qsizetype(length);
        if (end)
            return length == 0 && at == bytes.size();
    }
    return false;
}

} // namespace vk
