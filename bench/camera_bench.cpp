// SPDX-License-Identifier: MIT
// A page of 25 camera photos (4000x3000 JPEGs that carry a 160x120 thumbnail in their EXIF
// block, some progressive, some turned by their orientation): the control's ShowPage with the
// stored thumbnails used and not, against djpeg's 1/8 decode of the same files with the same
// parallelism as the floor of decoding the photos themselves. Then the same at a device pixel
// ratio of 2, where the thumbnails hold too few pixels for the cells and the photos are decoded;
// that part runs in a child process, since Qt takes the scale factor only at its start.
// Prints figures; asserts nothing.
#include "bench/BenchSupport.h"
#include "bench/PageShown.h"
#include "bench/PhotoLike.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlServices.h"
#include "control/ctlThumbViewA.h"
#include "platform/PictureBox.h"
#include "platform/PictureDecodePool.h"
#include "tests/support/CameraJpeg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int PageSize = vk::ThumbsPerPage;
constexpr QSize PhotoSize(4000, 3000);
constexpr QSize ThumbnailSize(160, 120);
constexpr int Quality = 90;
constexpr int Warmups = 1;
constexpr int Runs = 5;
const char* const ChildOption = "--measure";

bool progressiveAt(int i) { return i % 3 == 1; }
bool turnedAt(int i) { return i % 4 == 2; }

// One photo as a camera writes it: the picture, and in its EXIF block the same scene at
// thumbnail size, the orientation and the picture's size.
bool writeCameraPhoto(const QString& path, int i)
{
    const QImage photo = vk::bench::photoLike(PhotoSize, 700 + i);
    vk::test::CameraExif exif;
    exif.orientation = turnedAt(i) ? 6 : 1;
    const QImage thumbnail = photo.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QByteArray bytes = vk::test::cameraJpeg(photo, thumbnail, exif, progressiveAt(i), Quality);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct PageFigures {
    vk::bench::Timing timing;
    int painted = 0;
    quint64 fromThumbnails = 0; // cells made from stored thumbnails in the last run
    QSize cellPixels;
};

// ShowPage of page 1, cold each time: nothing kept in memory or in a store between runs.
PageFigures measurePage(const QString& folder, bool embeddedThumbnails)
{
    vk::Services services = vk::bench::coldPageServices();
    services.thumbnails.embeddedThumbnails = embeddedThumbnails;
    ctlThumbViewA control(services);
    control.InitProperties();
    control.show();
    control.setPath(folder);
    vk::bench::runEventLoopFor(100);
    vk::ControlBehaviours& context = control.behaviours();
    vk::PictureDecodePool& pool = context.services.decodePool();

    PageFigures figures;
    quint64 before = 0;
    figures.timing = vk::bench::timeFirstPage(context, Warmups, Runs, [&] { before = pool.embeddedThumbnailCount(); });
    figures.fromThumbnails = pool.embeddedThumbnailCount() - before;
    figures.painted = vk::bench::paintedCells(context.parts);
    figures.cellPixels = context.parts.picThumbNail[1]->surfacePixels();
    return figures;
}

// The two lines of one device pixel ratio, thumbnails used and not, against the floor.
void printPageLines(const QString& folder, const char* where, double floorMs)
{
    const int threads = vk::PictureDecodePool::defaultThreadCount();
    using vk::bench::msText;
    using vk::bench::ratioText;
    QByteArray detail = QByteArray("detail camera") + where + ":";
    for (const bool embedded : {true, false}) {
        const PageFigures page = measurePage(folder, embedded);
        std::printf("paint camera%s%s: control %s ms (%d threads), floor %s ms, ratio-floor %s\n", where,
                    embedded ? "" : ", stored thumbnails off", msText(page.timing.best).constData(), threads,
                    msText(floorMs).constData(), ratioText(page.timing.best, floorMs).constData());
        detail += QByteArray(embedded ? " thumbnails on" : "; off") + ": cells painted "
            + QByteArray::number(page.painted) + " of " + QByteArray::number(PageSize) + " at "
            + QByteArray::number(page.cellPixels.width()) + 'x' + QByteArray::number(page.cellPixels.height())
            + " px, " + QByteArray::number(page.fromThumbnails) + " from stored thumbnails, ShowPage "
            + msText(page.timing.best) + '-' + msText(page.timing.worst) + " ms";
        std::fflush(stdout);
    }
    std::printf("%s\n", detail.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    const vk::bench::PrivateUserFolders privateFolders;
    // The child: measures the folder it is given at the ratio it was started with.
    if (argc == 4 && std::strcmp(argv[1], ChildOption) == 0) {
        QApplication app(argc, argv);
        printPageLines(QString::fromLocal8Bit(argv[2]), " at ratio 2", QByteArray(argv[3]).toDouble());
        return 0;
    }
    QApplication app(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid() || !privateFolders.valid()) {
        std::fprintf(stderr, "camera_bench: no temporary folder\n");
        return 1;
    }
    QStringList files;
    for (int i = 0; i < PageSize; ++i)
        files.append(folder.filePath(QStringLiteral("camera%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
    QElapsedTimer setup;
    setup.start();
    QList<int> indexes;
    for (int i = 0; i < PageSize; ++i)
        indexes.append(i);
    const QList<bool> written = QtConcurrent::blockingMapped(indexes, [&](int i) { return writeCameraPhoto(files[i], i); });
    if (written.contains(false)) {
        std::fprintf(stderr, "camera_bench: could not write the photos\n");
        return 1;
    }
    qint64 bytes = 0;
    int progressive = 0;
    int turned = 0;
    for (int i = 0; i < PageSize; ++i) {
        bytes += QFileInfo(files[i]).size();
        progressive += progressiveAt(i) ? 1 : 0;
        turned += turnedAt(i) ? 1 : 0;
    }
    std::printf("files camera: %d of %dx%d with a %dx%d thumbnail in their EXIF block, %d progressive, %d turned "
                "(orientation 6), %.2f MB each on average, made in %.0f ms\n",
                PageSize, PhotoSize.width(), PhotoSize.height(), ThumbnailSize.width(), ThumbnailSize.height(),
                progressive, turned, double(bytes) / PageSize / 1e6, vk::bench::elapsedMs(setup));

    const int threads = vk::PictureDecodePool::defaultThreadCount();
    const double floorMs = vk::bench::djpegEighthFloorMs(files, threads, Warmups, Runs);
    printPageLines(folder.path(), "", floorMs);

    qputenv("QT_SCALE_FACTOR", "2");
    const std::optional<QByteArray> dense = vk::bench::outputOf(
        QCoreApplication::applicationFilePath(),
        {QLatin1String(ChildOption), folder.path(), QByteArray::number(floorMs, 'f', 3)}, 300000);
    qunsetenv("QT_SCALE_FACTOR");
    if (!dense) {
        std::fprintf(stderr, "camera_bench: the run at ratio 2 failed\n");
        return 1;
    }
    std::printf("%s", dense->constData());
    std::printf("runs: best of %d after %d warm-up, nothing kept in memory or a store between them; djpeg %d "
                "processes at a time\n",
                Runs, Warmups, threads);
    return 0;
}
