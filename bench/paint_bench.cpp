// SPDX-License-Identifier: MIT
// Painting one full page of 25 large pictures: the control's ShowPage against a naive full
// decode with smooth scaling, against vipsthumbnail run with the control's parallelism, and,
// for JPEG, against djpeg's 1/8 decode as the practical floor and GNOME's gdk-pixbuf-thumbnailer
// (one process per file, as many at a time as the control has threads). The JPEG page mixes
// photos as a real folder does: 4000x3000 and 2560x1600, about a quarter progressive. Prints
// figures; asserts nothing. `paint_bench jpeg` (or `bmp`) paints that page alone.
#include "bench/BenchSupport.h"
#include "bench/PageShown.h"
#include "bench/PhotoLike.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlServices.h"
#include "control/ctlThumbViewA.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/PictureDecodePool.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int PageSize = vk::ThumbsPerPage;
constexpr QSize JpegSize(4000, 3000);
constexpr QSize SmallerJpegSize(2560, 1600);
constexpr QSize BmpSize(1600, 1200);
constexpr QSize NaiveCell(133, 120);
constexpr int JpegQuality = 90;
constexpr int Warmups = 1;
constexpr int Runs = 5;
// A naive page takes seconds; the files are already cached and the decoders loaded by then.
constexpr int NaiveWarmups = 0;
constexpr int NaiveRuns = 3;

struct Format {
    const char* name;
    const char* extension;
    const char* writerFormat;
    QSize size;
    bool hasFloor; // djpeg decodes JPEG only; its page is the mixed one
    QStringList files;
};

// The mixed JPEG page: a third of the photos at the smaller size, a quarter progressive.
QSize jpegSizeAt(int i) { return i % 3 == 2 ? SmallerJpegSize : JpegSize; }
bool progressiveAt(int i) { return i % 4 == 1; }

// Index 3 of the JPEG format gives photo03.jpg. The zero padding keeps name order equal to index
// order for indexes up to 99.
QString fileName(const Format& format, int index)
{
    return QStringLiteral("photo%1.%2").arg(index, 2, 10, QLatin1Char('0')).arg(QLatin1String(format.extension));
}

// The bits per pixel in a BMP file's header, to show the files are the 24-bit kind.
int bmpBitCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The bit count is a 16-bit field at offset 28, so 30 bytes are enough to reach its end. A
    // shorter file, or one without the BM mark, gives -1.
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM"))
        return -1;
    // The field is stored low byte first: bytes 24 and 0 give 24 | (0 << 8) = 24. The casts keep a
    // byte of 128 or more from turning negative where char is signed.
    return quint8(header[28]) | (quint8(header[29]) << 8);
}

// One argument list per file, in file order, because each list becomes a process of its own. With
// before = {-scale, 1/8}, the file a.jpg gives {-scale, 1/8, a.jpg}.
QList<QStringList> argumentsPerFile(const QStringList& before, const QStringList& files, const QStringList& after = {})
{
    QList<QStringList> lists;
    for (const QString& file : files)
        lists.append(before + QStringList {file} + after);
    return lists;
}

// One decode of each kind of photo on the mixed page, on this thread, at the cell's size: the
// control's picture (open and render) against one djpeg process at 1/8, best of a few each.
// Where a page's time goes per picture, apart from how the threads share the page.
void printOneDecodeLine(const QStringList& files, QSize cell, const QString& djpeg)
{
    constexpr int OneDecodeRuns = 5;
    QByteArray line = "detail jpeg one decode at " + QByteArray::number(cell.width()) + 'x'
        + QByteArray::number(cell.height()) + " on one thread, control / djpeg -scale 1/8:";
    for (const bool progressive : {false, true}) {
        for (const QSize size : {JpegSize, SmallerJpegSize}) {
            int i = 0;
            while (i < files.size() && (progressiveAt(i) != progressive || jpegSizeAt(i) != size))
                ++i;
            if (i == files.size())
                continue;
            const QString& file = files[i];
            const double control = vk::bench::bestOf(1, OneDecodeRuns, [&] {
                                       QElapsedTimer timer;
                                       timer.start();
                                       const QImage cellImage = vk::Picture::tryLoad(file).renderPicture(cell);
                                       return cellImage.isNull() ? -1.0 : vk::bench::elapsedMs(timer);
                                   }).best;
            const double floor = djpeg.isEmpty() ? -1.0 : vk::bench::bestOf(1, OneDecodeRuns, [&] {
                return vk::bench::runProcessPool(djpeg, {{QStringLiteral("-scale"), QStringLiteral("1/8"), file}}, 1);
            }).best;
            line += QByteArray(line.endsWith(':') ? " " : ", ") + (progressive ? "progressive " : "baseline ")
                + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + ' '
                + vk::bench::msText(control) + " / " + vk::bench::msText(floor) + " ms";
        }
    }
    std::printf("%s\n", line.constData());
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    const vk::bench::PrivateUserFolders privateFolders;
    QApplication app(argc, argv);

    QTemporaryDir jpegDir;
    QTemporaryDir bmpDir;
    QTemporaryDir thumbDir;
    if (!jpegDir.isValid() || !bmpDir.isValid() || !thumbDir.isValid()) {
        std::fprintf(stderr, "paint_bench: no temporary folder\n");
        return 1;
    }
    QList<Format> formats {
        {"jpeg", "jpg", "jpeg", JpegSize, true, {}},
        {"bmp", "bmp", "bmp", BmpSize, false, {}},
    };

    // A format named on the command line is painted alone.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (qsizetype f = formats.size() - 1; f >= 0; --f) {
        if (!only.isEmpty() && only != QLatin1String(formats[f].name))
            formats.removeAt(f);
    }
    if (formats.isEmpty()) {
        std::fprintf(stderr, "paint_bench: no format %s (jpeg, bmp)\n", qPrintable(only));
        return 1;
    }

    struct Job {
        QString path;
        const char* writerFormat;
        QSize size;
        int seed;
        bool progressive;
    };
    QList<Job> jobs;
    for (Format& format : formats) {
        const QString folder = format.hasFloor ? jpegDir.path() : bmpDir.path();
        for (int i = 0; i < PageSize; ++i) {
            const QString path = folder + QLatin1Char('/') + fileName(format, i);
            format.files.append(path);
            const QSize size = format.hasFloor ? jpegSizeAt(i) : format.size;
            jobs.append({path, format.writerFormat, size, (format.hasFloor ? 0 : 100) + i,
                         format.hasFloor && progressiveAt(i)});
        }
    }
    QElapsedTimer setup;
    setup.start();
    QtConcurrent::blockingMap(jobs, [](const Job& job) {
        vk::bench::writePhotoLike(job.path, job.writerFormat, job.size, job.seed, JpegQuality, job.progressive);
    });
    for (const Format& format : formats) {
        qint64 bytes = 0;
        for (const QString& file : format.files)
            bytes += QFileInfo(file).size();
        if (format.hasFloor) {
            int progressive = 0;
            int smaller = 0;
            for (int i = 0; i < PageSize; ++i) {
                progressive += progressiveAt(i) ? 1 : 0;
                smaller += jpegSizeAt(i) == SmallerJpegSize ? 1 : 0;
            }
            std::printf("files %s: %d of %dx%d and %d of %dx%d, %d of them progressive, 4:2:0, quality %d, %.2f MB "
                        "each on average",
                        format.name, PageSize - smaller, JpegSize.width(), JpegSize.height(), smaller,
                        SmallerJpegSize.width(), SmallerJpegSize.height(), progressive, JpegQuality,
                        double(bytes) / PageSize / 1e6);
        } else {
            std::printf("files %s: %d of %dx%d, %.2f MB each on average, %d bits per pixel", format.name, PageSize,
                        format.size.width(), format.size.height(), double(bytes) / PageSize / 1e6,
                        bmpBitCount(format.files.first()));
        }
        std::printf("\n");
    }
    std::printf("files made in %.0f ms\n", vk::bench::elapsedMs(setup));

    const int threads = vk::PictureDecodePool::defaultThreadCount();
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    const QString gdk = QStandardPaths::findExecutable(QStringLiteral("gdk-pixbuf-thumbnailer"));
    // One worker per vips process, so that the parallelism is the processes' alone, as the
    // control's is its thread count.
    qputenv("VIPS_CONCURRENCY", "1");

    // Every run paints from the files.
    ctlThumbViewA c(vk::bench::coldPageServices());
    c.InitProperties();
    c.show();
    vk::ControlBehaviours& context = c.behaviours();

    for (const Format& format : formats) {
        c.setPath(format.hasFloor ? jpegDir.path() : bmpDir.path());
        const qint32 catalogued = c.Count().value<qint32>();

        const vk::bench::Timing control = vk::bench::timeFirstPage(context, Warmups, Runs);
        const int painted = vk::bench::paintedCells(context.parts);

        // The decodes alone, at the cells' own sizes, to show what ShowPage adds to them.
        QList<vk::PictureDecodePool::Request> requests;
        for (int k = 1; k <= PageSize && k <= format.files.size(); ++k)
            requests.append({format.files[k - 1], context.parts.picThumbNail[size_t(k)]->surfacePixels()});
        const vk::bench::Timing pool = vk::bench::bestOf(Warmups, Runs, [&] {
            QElapsedTimer timer;
            timer.start();
            int decoded = 0;
            for (QFuture<QImage>& future : context.services.decodePool().start(requests).futures)
                decoded += future.result().isNull() ? 0 : 1;
            return decoded == requests.size() ? vk::bench::elapsedMs(timer) : -1.0;
        });

        const vk::bench::Timing naive = vk::bench::bestOf(NaiveWarmups, NaiveRuns, [&] {
            QElapsedTimer timer;
            timer.start();
            int scaled = 0;
            for (const QString& file : format.files) {
                const QImage cell = QImage(file).scaled(NaiveCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                scaled += cell.size() == NaiveCell ? 1 : 0;
            }
            return scaled == PageSize ? vk::bench::elapsedMs(timer) : -1.0;
        });

        vk::bench::Timing vipsTiming;
        if (!vips.isEmpty()) {
            const QString output = thumbDir.filePath(QStringLiteral("%s.jpg"));
            const QList<QStringList> arguments = argumentsPerFile(
                {QStringLiteral("-s"), QStringLiteral("133x120!"), QStringLiteral("-o"), output}, format.files);
            vipsTiming = vk::bench::bestOf(Warmups, Runs, [&] {
                return vk::bench::runProcessPool(vips, arguments, threads);
            });
        }
        vk::bench::Timing floorTiming;
        if (format.hasFloor && !djpeg.isEmpty()) {
            const QList<QStringList> arguments = argumentsPerFile({QStringLiteral("-scale"), QStringLiteral("1/8")},
                                                                  format.files);
            floorTiming = vk::bench::bestOf(Warmups, Runs, [&] {
                return vk::bench::runProcessPool(djpeg, arguments, threads);
            });
        }
        // GNOME's thumbnailer, one process per file as its desktop starts it, bounded by the
        // cell's longer side (it keeps the picture's proportions).
        const QSize cellPixels = context.parts.picThumbNail[1]->surfacePixels();
        vk::bench::Timing gdkTiming;
        if (format.hasFloor && !gdk.isEmpty()) {
            QList<QStringList> arguments;
            const QString side = QString::number(qMax(cellPixels.width(), cellPixels.height()));
            for (const QString& file : format.files)
                arguments.append({QStringLiteral("-s"), side, file,
                                  thumbDir.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".png"))});
            gdkTiming = vk::bench::bestOf(Warmups, Runs, [&] { return vk::bench::runProcessPool(gdk, arguments, threads); });
        }

        using vk::bench::msText;
        using vk::bench::ratioText;
        QByteArray line = QByteArray("paint ") + format.name + ": control " + msText(control.best) + " ms";
        if (format.hasFloor) {
            line += djpeg.isEmpty() ? QByteArray(", floor n/a (djpeg not installed)")
                                    : ", floor " + msText(floorTiming.best) + " ms, ratio-floor "
                                        + ratioText(control.best, floorTiming.best);
            line += gdk.isEmpty() ? QByteArray(", gdk n/a (gdk-pixbuf-thumbnailer not installed)")
                                  : ", gdk " + msText(gdkTiming.best) + " ms, ratio-gdk "
                                      + ratioText(control.best, gdkTiming.best);
        }
        line += " (" + QByteArray::number(threads) + " threads), naive " + msText(naive.best) + " ms";
        if (!vips.isEmpty())
            line += ", vipsthumbnail " + msText(vipsTiming.best) + " ms";
        line += ", ratio-naive " + ratioText(naive.best, control.best);
        if (!vips.isEmpty())
            line += ", ratio-vips " + ratioText(vipsTiming.best, control.best);
        std::printf("%s\n", line.constData());

        const auto spread = [](const char* what, const vk::bench::Timing& timing) {
            return QByteArray(", ") + what + ' ' + msText(timing.best) + '-' + msText(timing.worst) + " ms";
        };
        QByteArray detail = QByteArray("detail ") + format.name + ": catalogued " + QByteArray::number(catalogued)
            + ", cells painted " + QByteArray::number(painted) + " of " + QByteArray::number(PageSize) + " at "
            + QByteArray::number(cellPixels.width()) + 'x' + QByteArray::number(cellPixels.height()) + " px (best-worst)"
            + spread("ShowPage", control) + spread("decode pool alone", pool) + spread("naive", naive);
        if (!vips.isEmpty())
            detail += spread("vipsthumbnail", vipsTiming);
        if (format.hasFloor && !djpeg.isEmpty())
            detail += spread("floor", floorTiming);
        if (format.hasFloor && !gdk.isEmpty())
            detail += spread("gdk-pixbuf-thumbnailer", gdkTiming);
        std::printf("%s\n", detail.constData());
        if (format.hasFloor)
            printOneDecodeLine(format.files, cellPixels, djpeg);
        std::fflush(stdout);
    }
    std::printf("runs: best of %d after %d warm-up (naive: best of %d); vipsthumbnail, djpeg and "
                "gdk-pixbuf-thumbnailer %d processes at a time, VIPS_CONCURRENCY=1\n",
                Runs, Warmups, NaiveRuns, threads);
    std::fflush(stdout);
    return 0;
}
