// SPDX-License-Identifier: MIT
// One page of 25 thumbnails through the desktop's shared thumbnail store: writing each (PNG
// encoding included) and reading each back at cell size, against decoding a photo-sized JPEG
// at cell size, which is what a page costs without the store. Prints figures; asserts nothing.
#include "bench/BenchSupport.h"
#include "bench/PhotoLike.h"
#include "platform/Picture.h"
#include "platform/SharedThumbnailStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int PageSize = 25;
constexpr QSize PhotoSize(4000, 3000);
constexpr QSize CellSize(133, 120);
constexpr int Warmups = 1;
constexpr int Runs = 5;

using Original = vk::SharedThumbnailStore::Original;

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    // Removes the folder with the store and the photos in it when main returns.
    QTemporaryDir dir;
    const vk::SharedThumbnailStore store(dir.filePath(QStringLiteral("thumbnails")));
    // The size class follows from the photo and cell sizes, and the thumbnail size from the class,
    // so the images built below have the dimensions the store gives that class.
    const int sizeClass = vk::SharedThumbnailStore::sizeClassFor(PhotoSize, CellSize);
    const QSize thumbnailSize = vk::SharedThumbnailStore::thumbnailSize(PhotoSize, sizeClass);

    // Photo-like thumbnails are the hard case for PNG: grain and texture survive the scaling.
    std::vector<Original> originals;
    std::vector<QImage> thumbnails;
    for (int i = 0; i < PageSize; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        // Only creates the file: the temporary QFile closes it again, still empty. The figures in
        // the Original below are written by hand, not read from this file.
        QFile(path).open(QIODevice::WriteOnly);
        originals.push_back({QFile::encodeName(path), 1700000000 + i, 4000000, PhotoSize, "image/jpeg"});
        // Drawn at four times the width and height, so 16 source pixels go into each thumbnail
        // pixel.
        thumbnails.push_back(vk::bench::photoLike(thumbnailSize * 4, i)
                                 .scaled(thumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const QString photoPath = dir.filePath(QStringLiteral("big.jpg"));
    // The one real photo, a 4000x3000 JPEG; decoding it 25 times stands for a page.
    QImageWriter(photoPath, "jpeg").write(vk::bench::photoLike(PhotoSize, 1));
    const vk::Picture photo = vk::Picture::load(photoPath);

    // Times one whole page per run by calling `one` with 0 to 24. The first item that fails ends
    // the run with -1 in place of a time, and the exit code depends on valid() for all three
    // timings.
    const auto timed = [](const std::function<bool(int)>& one) {
        return vk::bench::bestOf(Warmups, Runs, [&] {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < PageSize; ++i) {
                if (!one(i))
                    return -1.0;
            }
            return vk::bench::elapsedMs(timer);
        });
    };
    // Must run before the reading, which looks up what is stored here. Every run writes the same
    // 25 originals again.
    const vk::bench::Timing writing =
        timed([&](int i) { return store.write(originals[size_t(i)], sizeClass, thumbnails[size_t(i)]); });
    // Reading asks for the cell size, not the stored size, so any fitting to the cell is part of
    // the time. A null image counts as a failure.
    const vk::bench::Timing reading =
        timed([&](int i) { return !store.read(originals[size_t(i)], CellSize).isNull(); });
    // The index is ignored: the same loaded Picture is rendered for every cell.
    const vk::bench::Timing decoding = timed([&](int) { return !photo.render(CellSize).isNull(); });

    // Prints the best page time and that time divided by 25: 50 ms a page is 2 ms for each item.
    const auto report = [](const char* what, const vk::bench::Timing& timing, const char* each) {
        std::printf("%-26s %s ms a page, %s ms %s\n", what, vk::bench::msText(timing.best).constData(),
                    vk::bench::msText(timing.best / PageSize).constData(), each);
    };
    std::printf("%d thumbnails of %dx%d for %dx%d photos, cells %dx%d, one thread\n", PageSize,
                thumbnailSize.width(), thumbnailSize.height(), PhotoSize.width(), PhotoSize.height(),
                CellSize.width(), CellSize.height());
    report("write (encode and store):", writing, "a thumbnail");
    report("read back at cell size:", reading, "a thumbnail");
    report("decode the JPEG instead:", decoding, "a picture");
    std::printf("decode / read: %s\n", vk::bench::ratioText(decoding.best, reading.best).constData());
    std::printf("runs: best of %d after %d warm-up\n", Runs, Warmups);
    return writing.valid() && reading.valid() && decoding.valid() ? 0 : 1;
}
