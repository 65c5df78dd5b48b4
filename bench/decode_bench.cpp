// SPDX-License-Identifier: MIT
// One page of 25 photo-sized JPEGs decoded at cell size: the pool against a naive full decode
// and against command-line decoders run with the same parallelism. Prints figures; asserts nothing.
#include "platform/PictureDecodePool.h"

#include <QThreadPool>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Generates a page of JPEGs in a temporary folder, then times the decoders over those same files
// one after another. The pool goes first, because the later lines print their ratios against its
// median. The file list and the thread count are fixed once and handed on, so the pool and the
// external programs get equal work and equal parallelism. Helpers report a failed pass as -1
// instead of stopping, and a decoder that is not installed only costs its own line.
constexpr int PageSize = 25;
constexpr QSize PhotoSize(4000, 3000);
constexpr QSize CellSize(133, 120);

// Smooth colour fields that differ per picture, plus grain, so the files compress like photos.
QImage photoLike(int seed)
{
    QImage image(PhotoSize, QImage::Format_RGB32);
    // Seeded from the picture number alone, so a given photo has the same pixels in every run and
    // figures from different runs stay comparable.
    QRandomGenerator random(quint32(seed) * 7919u + 1u);
    const double phase = seed * 0.7;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double fy = double(y) / image.height();
        for (int x = 0; x < image.width(); ++x) {
            const double fx = double(x) / image.width();
            const quint32 noise = random.generate();
            auto channel = [&](double base, int shift) {
                // Five bits of the shared noise word give a grain of -16 to 15. The shifts 0, 8
                // and 16 pick separate bits, so one random number serves all three channels with
                // unrelated grain. Red, for example, has a base of 28 to 228 and so ends between
                // 12 and 243.
                const int grain = int((noise >> shift) & 0x1F) - 16;
                return qBound(0, int(base) + grain, 255);
            };
            const double r = 128 + 100 * std::sin(3.1 * fx + phase) * std::cos(2.3 * fy);
            const double g = 128 + 90 * std::sin(2.2 * fy + 1.3 * fx + phase);
            const double b = 110 + 80 * std::cos(4.0 * fx * fy + phase);
            *line++ = qRgb(channel(r, 0), channel(g, 8), channel(b, 16));
        }
    }
    return image;
}

double elapsedMs(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Takes its list by value because it sorts it. The list must not be empty; an odd count gives the
// true middle, index 3 of 7 runs or index 1 of 3.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs a program once per file, `parallel` at a time, as the pool would; returns ms or -1.
double runParallel(const QString& program, const QStringList& argsBeforeFile, const QStringList& files,
                   int parallel, const QString& outputDir = {})
{
    QElapsedTimer timer;
    timer.start();
    QList<QProcess*> running;
    int next = 0;
    bool ok = true;
    while (next < files.size() || !running.isEmpty()) {
        // Fills up to `parallel` slots before waiting, so the last files run with fewer processes
        // once the list is used up.
        while (next < files.size() && running.size() < parallel) {
            auto* process = new QProcess;
            QStringList args = argsBeforeFile;
            // The tool itself replaces %s with the input's base name, so each photo gets an output
            // of its own; a later run overwrites the same names.
            if (!outputDir.isEmpty())
                args << QStringLiteral("-o") << outputDir + QStringLiteral("/%s_tn.jpg");
            args << files[next++];
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Decoded pixels written to standard output are dropped here, so the figure holds no
            // time for passing them back to this process.
            process->setStandardOutputFile(QProcess::nullDevice());
            process->start(program, args);
            running.append(process);
        }
        // Waits for the oldest process, not for whichever ends first: a younger one that is
        // already done keeps its slot until its turn. The exit status has to be read before the
        // delete.
        QProcess* first = running.takeFirst();
        first->waitForFinished(-1);
        ok = ok && first->exitStatus() == QProcess::NormalExit && first->exitCode() == 0;
        delete first;
    }
    return ok ? elapsedMs(timer) : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    QList<int> seeds;
    for (int i = 0; i < PageSize; ++i)
        seeds.append(i);
    QElapsedTimer setup;
    setup.start();
    // Blocks until the photos are written. Workers share only the folder object and write to
    // different names, so they need no lock. The name pattern must match the one used below to
    // collect the files.
    QtConcurrent::blockingMap(seeds, [&dir](int seed) {
        QImageWriter writer(dir.filePath(QStringLiteral("photo%1.jpg").arg(seed, 2, 10, QLatin1Char('0'))), "jpeg");
        writer.setQuality(88);
        writer.write(photoLike(seed));
    });
    QStringList files;
    qint64 totalBytes = 0;
    for (int i = 0; i < PageSize; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        files.append(path);
        totalBytes += QFileInfo(path).size();
    }
    std::printf("%d JPEGs of %dx%d, %.2f MB each on average (made in %.0f ms)\n", PageSize, PhotoSize.width(),
                PhotoSize.height(), double(totalBytes) / PageSize / 1e6, elapsedMs(setup));

    // Declared before the pool that is built on it, so it is destroyed after it.
    QThreadPool workers;
    workers.setMaxThreadCount(vk::PictureDecodePool::defaultThreadCount());
    vk::PictureDecodePool pool(workers);
    const int threads = pool.threadCount();
    QList<vk::PictureDecodePool::Request> requests;
    for (const QString& file : files)
        requests.append({file, CellSize});

    // One timed page, from handing over the requests to the last result. result() blocks until its
    // image is there, and a failed decode gives a null image whose size is not the cell's, so a
    // single bad cell turns the whole run into -1.
    auto decodePage = [&] {
        QElapsedTimer timer;
        timer.start();
        int decoded = 0;
        // The UI waits for the cells in order, as it draws them.
        for (QFuture<QImage>& future : pool.start(requests).futures)
            decoded += future.result().size() == CellSize ? 1 : 0;
        const double ms = elapsedMs(timer);
        return decoded == PageSize ? ms : -1.0;
    };
    decodePage(); // plugins loaded, files in the page cache
    QList<double> poolRuns;
    for (int run = 0; run < 7; ++run)
        poolRuns.append(decodePage());
    const double poolMs = median(poolRuns);
    std::printf("pool, %d threads, %dx%d:                %8.1f ms (median of 7; best %.1f, worst %.1f)\n", threads,
                CellSize.width(), CellSize.height(), poolMs, *std::min_element(poolRuns.begin(), poolRuns.end()),
                *std::max_element(poolRuns.begin(), poolRuns.end()));

    // A single pass on this thread, with no warm-up of its own; the pool runs have already read
    // the same files. Each picture is held at full size, 4000 x 3000 at 4 bytes or about 48 MB,
    // before it is scaled.
    QElapsedTimer naiveTimer;
    naiveTimer.start();
    int naiveDecoded = 0;
    for (const QString& file : files) {
        const QImage full(file);
        const QImage cell = full.scaled(CellSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        naiveDecoded += cell.size() == CellSize ? 1 : 0;
    }
    const double naiveMs = naiveDecoded == PageSize ? elapsedMs(naiveTimer) : -1;
    // Here the pool's time is the divisor: 900 ms against 100 ms prints 9.0x, so larger is better
    // for the pool. The lines for the external programs divide the other way, and there a value
    // below 1 means the pool was faster.
    std::printf("naive full decode + smooth scale, serial:  %8.1f ms   (%.1fx the pool)\n", naiveMs, naiveMs / poolMs);

    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (!djpeg.isEmpty()) {
        QList<double> runs;
        // A scale of 1/8 makes 500 x 375 pixels of each photo, still larger than a cell, and djpeg
        // does no further resizing to the cell's size.
        for (int run = 0; run < 3; ++run)
            runs.append(runParallel(djpeg, {QStringLiteral("-scale"), QStringLiteral("1/8")}, files, threads));
        const double ms = median(runs);
        std::printf("djpeg -scale 1/8, %d at a time:            %8.1f ms   (pool takes %.2fx its time)\n", threads, ms,
                    poolMs / ms);
    } else {
        std::printf("djpeg: not installed\n");
    }

    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (!vips.isEmpty()) {
        // One worker thread per process, so that the parallelism is the same as the pool's.
        qputenv("VIPS_CONCURRENCY", "1");
        const QString out = dir.filePath(QStringLiteral("thumbs"));
        QDir().mkpath(out);
        QList<double> runs;
        // The size is a box the tool fits the picture into with its proportions kept, so a 4:3
        // photo comes out near 133 x 100, while the pool's cells are exactly 133 x 120.
        for (int run = 0; run < 3; ++run)
            runs.append(runParallel(vips, {QStringLiteral("-s"), QStringLiteral("133x120")}, files, threads, out));
        const double ms = median(runs);
        std::printf("vipsthumbnail -s 133x120, %d at a time:    %8.1f ms   (pool takes %.2fx its time)\n", threads,
                    ms, poolMs / ms);
    } else {
        std::printf("vipsthumbnail: not installed\n");
    }
    return 0;
}
