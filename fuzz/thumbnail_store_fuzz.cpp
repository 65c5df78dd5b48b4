// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content as the stored thumbnail of a photo in the shared store,
// read back as the page painter asks for it. Anything the store gives back must be a thumbnail
// of the class's size that covers the cell.
//
// The PNG decoder drops a chunk whose checksum is wrong, so after each mutation the checksums of
// the chunks are put right: a mutated size or key then reaches the store's own checks.
#include "FuzzEnvironment.h"
#include "StoredThumbnailOriginal.h"

#include <QCryptographicHash>
#include <QDir>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

std::optional<vk::SharedThumbnailStore> store;
QString storedFile;

quint32 crc32(const uint8_t* data, size_t size)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Rewrites the checksum of every chunk that fits in the data, after the 8-byte signature.
void repairChecksums(uint8_t* data, size_t size)
{
    size_t at = 8;
    while (size >= 12 && at <= size - 12) {
        const quint32 length = (quint32(data[at]) << 24) | (quint32(data[at + 1]) << 16) | (quint32(data[at + 2]) << 8)
                               | quint32(data[at + 3]);
        if (length > size - 12 - at)
            return;
        const quint32 crc = crc32(data + at + 4, 4 + size_t(length));
        uint8_t* out = data + at + 8 + length;
        out[0] = uint8_t(crc >> 24);
        out[1] = uint8_t(crc >> 16);
        out[2] = uint8_t(crc >> 8);
        out[3] = uint8_t(crc);
        at += 12 + length;
    }
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    repairChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vk::fuzz::startApplication(argc, argv);
    const QString root = vk::fuzz::scratchFolder() + QStringLiteral("/thumbnails");
    QDir().mkpath(root + QStringLiteral("/large"));
    store.emplace(root);
    const QByteArray uri = vk::SharedThumbnailStore::uriFor(vk::fuzz::storedThumbnailOriginal().nativePath);
    storedFile = root + QStringLiteral("/large/")
                 + QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
                 + QStringLiteral(".png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vk::fuzz::writeInput(storedFile, data, size);
    const QImage image = store->read(vk::fuzz::storedThumbnailOriginal(), vk::fuzz::StoredThumbnailCell);
    if (image.isNull())
        return 0;
    const QSize expected = vk::SharedThumbnailStore::thumbnailSize(vk::fuzz::storedThumbnailOriginal().pictureSize, 256);
    if (qAbs(image.width() - expected.width()) > 2 || qAbs(image.height() - expected.height()) > 2
        || image.width() < vk::fuzz::StoredThumbnailCell.width()
        || image.height() < vk::fuzz::StoredThumbnailCell.height()) {
        fprintf(stderr, "read a %dx%d thumbnail for a %dx%d cell\n", image.width(), image.height(),
                vk::fuzz::StoredThumbnailCell.width(), vk::fuzz::StoredThumbnailCell.height());
        abort();
    }
    return 0;
}
