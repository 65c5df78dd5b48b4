// SPDX-License-Identifier: MIT
// Paints a page of 25 phone HEIC photos (4032 x 3024, each with the thumbnail phones store) and
// a page of 25 camera raw files (DNG, each with a 4032 x 3024 JPEG preview, the largest preview
// being the one LibRaw 0.20 offers) at a cell's size through the decode pool, as the control
// draws a page: every file opened, its header read and its cell drawn on the pool's threads,
// nothing kept between runs. Against, with as many processes at a time as the pool has threads,
// heif-thumbnailer making each HEIC's thumbnail, and exiftool taking each raw file's preview out.
#include "bench/BenchSupport.h"
#include "bench/PhotoLike.h"
#include "platform/PictureDecodePool.h"
#include "platform/PictureKinds.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/CameraRaw.h"
#include "tests/support/HeifFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>
#include <numeric>

namespace {

constexpr int PageSize = 25;
constexpr QSize PhotoSize(4032, 3024);
constexpr int ThumbnailSide = 320; // as phones store it: 320 x 240
constexpr QSize Cell(160, 120);
constexpr int Quality = 85;
constexpr int Warmups = 1;
constexpr int Runs = 5;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every third photo turned, as phones held upright write them.
heif_orientation orientationAt(int i) { return i % 3 == 2 ? heif_orientation_rotate_90_cw : heif_orientation_normal; }

bool writeHeic(const QString& path, int i)
{
    const QImage photo = vk::bench::photoLike(PhotoSize, 900 + i);
    const vk::test::HeifEncoding how {heif_compression_HEVC, orientationAt(i), 50, photo, ThumbnailSide};
    return writeFile(path, vk::test::heifOf(photo, how));
}

bool writeRaw(const QString& path, int i)
{
    const QImage photo = vk::bench::photoLike(PhotoSize, 950 + i);
    vk::test::CameraRaw raw;
    raw.preview = vk::test::jpegOf(photo, Quality);
    raw.previewSize = PhotoSize;
    raw.orientation = i % 3 == 2 ? 6 : 1;
    return writeFile(path, vk::test::cameraRaw(raw));
}

// One page through a cold pool: the ms from the first request to the last cell, or -1 when a
// cell was not drawn.
double paintPage(QThreadPool& threads, const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    vk::PictureDecodePool pool(threads);
    pool.setPictureKinds(vk::AllPictureKinds);
    QList<vk::PictureDecodePool::Request> requests;
    for (const QString& file : files)
        requests.append({file, Cell});
    vk::PictureDecodePool::Batch batch = pool.start(requests);
    bool all = true;
    for (QFuture<QImage>& future : batch.futures)
        all = all && future.result().size() == Cell;
    const double ms = vk::bench::elapsedMs(timer);
    return all ? ms : -1;
}

QList<QStringList> argumentsFor(const QStringList& files, const std::function<QStringList(const QString&, int)>& of)
{
    QList<QStringList> arguments;
    for (int i = 0; i < files.size(); ++i)
        arguments.append(of(files[i], i));
    return arguments;
}

void printLine(const char* kind, double control, const char* other, const QString& program, double otherMs)
{
    using vk::bench::msText;
    using vk::bench::ratioText;
    if (program.isEmpty()) {
        std::printf("paint %s: control %s ms, %s n/a (not installed), ratio n/a\n", kind, msText(control).constData(), other);
        return;
    }
    std::printf("paint %s: control %s ms, %s %s ms, ratio %s\n", kind, msText(control).constData(), other,
                msText(otherMs).constData(), ratioText(control, otherMs).constData());
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    const vk::bench::PrivateUserFolders privateFolders;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "heif_raw_bench: no temporary folder\n");
        return 1;
    }
    QStringList heics;
    QStringList raws;
    for (int i = 0; i < PageSize; ++i) {
        heics.append(dir.filePath(QStringLiteral("IMG_%1.HEIC").arg(i, 4, 10, QLatin1Char('0'))));
        raws.append(dir.filePath(QStringLiteral("DSC_%1.dng").arg(i, 4, 10, QLatin1Char('0'))));
    }
    QElapsedTimer setup;
    setup.start();
    QList<int> indices(PageSize);
    std::iota(indices.begin(), indices.end(), 0);
    const QList<bool> written = QtConcurrent::blockingMapped(indices, [&](int i) {
        return writeHeic(heics[i], i) && writeRaw(raws[i], i);
    });
    if (written.contains(false)) {
        std::fprintf(stderr, "heif_raw_bench: the files could not be made (libheif's HEVC encoder missing?)\n");
        return 1;
    }
    auto averageMb = [](const QStringList& files) {
        qint64 bytes = 0;
        for (const QString& file : files)
            bytes += QFileInfo(file).size();
        return double(bytes) / double(files.size()) / 1e6;
    };
    std::printf("files heic: %d of %dx%d with a %d-pixel stored thumbnail, a third turned, %.2f MB each on average\n",
                PageSize, PhotoSize.width(), PhotoSize.height(), ThumbnailSide, averageMb(heics));
    std::printf("files raw: %d DNG with a %dx%d JPEG preview (quality %d), a third turned, %.2f MB each on average\n",
                PageSize, PhotoSize.width(), PhotoSize.height(), Quality, averageMb(raws));
    std::printf("files made in %.0f ms; cells of %dx%d\n", vk::bench::elapsedMs(setup), Cell.width(), Cell.height());

    const int threads = vk::PictureDecodePool::defaultThreadCount();
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    const double heicMs = vk::bench::bestOf(Warmups, Runs, [&] { return paintPage(pool, heics); }).best;
    const double rawMs = vk::bench::bestOf(Warmups, Runs, [&] { return paintPage(pool, raws); }).best;

    const QString thumbnailer = QStandardPaths::findExecutable(QStringLiteral("heif-thumbnailer"));
    double thumbnailerMs = -1;
    if (!thumbnailer.isEmpty()) {
        const QList<QStringList> arguments = argumentsFor(heics, [&](const QString& file, int i) {
            return QStringList {QStringLiteral("-s"), QString::number(Cell.width()), file,
                                dir.filePath(QStringLiteral("thumbnail%1.png").arg(i))};
        });
        thumbnailerMs = vk::bench::bestOf(Warmups, Runs, [&] {
                            return vk::bench::runProcessPool(thumbnailer, arguments, threads);
                        }).best;
    }
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    double exiftoolMs = -1;
    if (!exiftool.isEmpty()) {
        const QList<QStringList> arguments = argumentsFor(raws, [](const QString& file, int) {
            return QStringList {QStringLiteral("-b"), QStringLiteral("-PreviewImage"), file};
        });
        exiftoolMs = vk::bench::bestOf(Warmups, Runs, [&] {
                         return vk::bench::runProcessPool(exiftool, arguments, threads);
                     }).best;
    }
    printLine("heic", heicMs, "heif-thumbnailer", thumbnailer, thumbnailerMs);
    printLine("raw", rawMs, "exiftool", exiftool, exiftoolMs);
    std::printf("runs: best of %d after %d warm-up; the pool's %d threads, heif-thumbnailer and exiftool %d processes "
                "at a time\n",
                Runs, Warmups, threads, threads);
    return heicMs < 0 || rawMs < 0 ? 1 : 0;
}
