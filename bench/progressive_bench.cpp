// SPDX-License-Identifier: MIT
// A page of 25 progressive photos (2560x1600, photo-like, as Qt's writer makes them: 4:2:0 in
// libjpeg's standard progression): the control's cold ShowPage against djpeg's 1/8 decode of the
// same files with the same parallelism, and how many cells hold exactly what libjpeg's decode of
// the whole file at 1/8 gives once stretched to the cell as Qt's reader stretches it. Then the
// memory one decode of a 5120x2880 progressive photo takes at a cell's size, from the scans a 1/8
// decode reads and from the whole file, and what the decode pool reserves for it. Prints
// figures; asserts nothing.
#include "bench/BenchSupport.h"
#include "bench/PageShown.h"
#include "bench/PhotoLike.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlServices.h"
#include "platform/JpegDcScans.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/PictureDecodePool.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>

namespace {

constexpr int PageSize = vk::ThumbsPerPage;
constexpr QSize PhotoSize(2560, 1600);
constexpr QSize LargeSize(5120, 2880);
constexpr int Quality = 90;
constexpr int Warmups = 1;
constexpr int Runs = 5;

// What the control drew before: Qt's reader on the whole file, libjpeg at 1/8 and a smooth
// stretch to the cell.
QImage wholeFileDecode(const QString& path, QSize pixels)
{
    QImageReader reader(path, "jpeg");
    reader.setAutoTransform(true);
    reader.setScaledSize(pixels);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

struct PageFigures {
    vk::bench::Timing timing;
    vk::bench::Timing pool; // the page's decodes alone, through the control's pool
    int painted = 0;
    int identical = 0;
    QSize cellPixels;
};

PageFigures measurePage(const QString& folder)
{
    ctlThumbViewA control(vk::bench::coldPageServices());
    control.InitProperties();
    control.show();
    control.setPath(folder);
    vk::bench::runEventLoopFor(100);
    vk::ControlBehaviours& context = control.behaviours();
    PageFigures figures;
    figures.timing = vk::bench::timeFirstPage(context, Warmups, Runs);
    figures.painted = vk::bench::paintedCells(context.parts);
    figures.cellPixels = context.parts.picThumbNail[1]->surfacePixels();
    QList<vk::PictureDecodePool::Request> requests;
    for (int k = 1; k <= PageSize; ++k)
        requests.append({folder + QLatin1Char('/') + context.parts.picThumbNail[size_t(k)]->ToolTipText(),
                         figures.cellPixels});
    figures.pool = vk::bench::bestOf(Warmups, Runs, [&] {
        QElapsedTimer timer;
        timer.start();
        int decoded = 0;
        for (QFuture<QImage>& future : context.services.decodePool().start(requests).futures)
            decoded += future.result().isNull() ? 0 : 1;
        return decoded == requests.size() ? vk::bench::elapsedMs(timer) : -1.0;
    });
    for (int k = 1; k <= PageSize; ++k) {
        const vk::PictureBox* cell = context.parts.picThumbNail[size_t(k)];
        // A cell's tool tip is its file's name.
        const QString file = folder + QLatin1Char('/') + cell->ToolTipText();
        const QImage surface = cell->surface().convertToFormat(QImage::Format_RGB32);
        figures.identical += surface == wholeFileDecode(file, surface.size()) ? 1 : 0;
    }
    return figures;
}

// The peak resident growth of one decode, in MB.
double peakMbOf(const std::function<QImage()>& decode)
{
    vk::bench::resetPeakResident();
    const qint64 before = vk::bench::procStatusKb("VmRSS");
    const QImage image = decode();
    const qint64 peak = vk::bench::procStatusKb("VmHWM");
    return image.isNull() || before < 0 || peak < 0 ? -1 : vk::bench::kbToMb(peak - before);
}

// One decode at the cell's size on this thread, from the scans a 1/8 decode reads (through the
// control's picture) and from the whole file, best of a few.
void printOneDecodeLine(const QString& path, QSize cell)
{
    const vk::Picture picture = vk::Picture::load(path);
    const auto timed = [](const std::function<QImage()>& decode) {
        return vk::bench::bestOf(1, Runs, [&] {
                   QElapsedTimer timer;
                   timer.start();
                   return decode().isNull() ? -1.0 : vk::bench::elapsedMs(timer);
               })
            .best;
    };
    const double fromScans = timed([&] { return picture.renderPicture(cell); });
    const double whole = timed([&] { return wholeFileDecode(path, cell); });
    std::printf("detail progressive one decode: %dx%d at %dx%d on one thread: %s ms by the control, %s ms whole file "
                "through Qt's reader\n",
                picture.size().width(), picture.size().height(), cell.width(), cell.height(),
                vk::bench::msText(fromScans).constData(), vk::bench::msText(whole).constData());
}

void printMemoryLine(const QString& folder, QSize cell)
{
    const QString path = folder + QStringLiteral("/large.jpg");
    if (!vk::bench::writePhotoLike(path, "jpeg", LargeSize, 99, Quality, true)) {
        std::printf("detail progressive memory: could not write the large photo\n");
        return;
    }
    QFile file(path);
    const qint64 fileBytes = file.open(QIODevice::ReadOnly) ? file.size() : -1;
    const QByteArray bytes = file.readAll();
    const vk::JpegDcScans scans = vk::filterJpegDcScans(bytes);
    printOneDecodeLine(path, cell);
    const vk::Picture picture = vk::Picture::load(path);
    // Each measured twice, the first to load what a first decode loads.
    double fromScans = 0;
    double whole = 0;
    for (int i = 0; i < 2; ++i) {
        fromScans = peakMbOf([&] { return picture.renderPicture(cell); });
        whole = peakMbOf([&] { return wholeFileDecode(path, cell); });
    }
    std::printf("detail progressive memory: one %dx%d photo of %.1f MB (%.1f MB of scans a 1/8 decode reads, %.1f MB "
                "of coefficient buffer) at %dx%d: peak resident +%.1f MB from those scans, +%.1f MB from the whole "
                "file; the pool reserves %.1f MB\n",
                LargeSize.width(), LargeSize.height(), double(fileBytes) / 1e6, double(scans.stream.size()) / 1e6,
                double(picture.header().coefficientBytes) / 1e6, cell.width(), cell.height(), fromScans, whole,
                double(picture.estimatedDecodeBytes(cell)) / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    const vk::bench::PrivateUserFolders privateFolders;
    QApplication app(argc, argv);
    QTemporaryDir folder;
    QTemporaryDir scratch;
    if (!folder.isValid() || !scratch.isValid() || !privateFolders.valid()) {
        std::fprintf(stderr, "progressive_bench: no temporary folder\n");
        return 1;
    }
    QStringList files;
    QList<int> indexes;
    for (int i = 0; i < PageSize; ++i) {
        files.append(folder.filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
        indexes.append(i);
    }
    QElapsedTimer setup;
    setup.start();
    const QList<bool> written = QtConcurrent::blockingMapped(indexes, [&](int i) {
        return vk::bench::writePhotoLike(files[i], "jpeg", PhotoSize, 300 + i, Quality, true);
    });
    if (written.contains(false)) {
        std::fprintf(stderr, "progressive_bench: could not write the photos\n");
        return 1;
    }
    qint64 bytes = 0;
    qint64 scanBytes = 0;
    for (const QString& file : files) {
        QFile f(file);
        const QByteArray content = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        bytes += content.size();
        scanBytes += vk::filterJpegDcScans(content).stream.size();
    }
    std::printf("files progressive: %d of %dx%d, 4:2:0, %.2f MB each on average, %.0f%% of it in the scans a 1/8 "
                "decode reads, made in %.0f ms\n",
                PageSize, PhotoSize.width(), PhotoSize.height(), double(bytes) / PageSize / 1e6,
                100.0 * double(scanBytes) / double(qMax<qint64>(bytes, 1)), vk::bench::elapsedMs(setup));

    const int threads = vk::PictureDecodePool::defaultThreadCount();
    const double floorMs = vk::bench::djpegEighthFloorMs(files, threads, Warmups, Runs);
    const PageFigures page = measurePage(folder.path());
    using vk::bench::msText;
    std::printf("paint progressive: control %s ms, floor %s ms, ratio-floor %s, identical %d of %d\n",
                msText(page.timing.best).constData(), msText(floorMs).constData(),
                vk::bench::ratioText(page.timing.best, floorMs).constData(), page.identical, PageSize);
    std::printf("detail progressive: cells painted %d of %d at %dx%d px, ShowPage %s-%s ms, its decodes alone %s ms, "
                "%d threads; djpeg %d "
                "processes at a time; best of %d after %d warm-up, nothing kept in memory or a store between them\n",
                page.painted, PageSize, page.cellPixels.width(), page.cellPixels.height(),
                msText(page.timing.best).constData(), msText(page.timing.worst).constData(),
                msText(page.pool.best).constData(), threads, threads, Runs,
                Warmups);
    std::fflush(stdout);
    printOneDecodeLine(files.first(), page.cellPixels);
    printMemoryLine(scratch.path(), page.cellPixels);
    return 0;
}
