// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary content as the stored thumbnail of a photo in the shared store,
// read back as the page painter asks for it. Anything the store gives back must be a thumbnail
// of the class's size that covers the cell.
#include "FuzzEnvironment.h"
#include "StoredThumbnailOriginal.h"

#include <QCryptographicHash>
#include <QDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {
std::optional<vk::SharedThumbnailStore> store;
QString storedFile;
} // namespace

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
