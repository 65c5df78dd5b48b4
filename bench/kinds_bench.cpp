// SPDX-License-Identifier: MIT
// Painting one full page of the picture kinds a host switches on beyond JPEG, BMP and GIF: 25
// PNG screenshots of 2560x1600 (flat panels, lines of text-like marks, a gradient and a photo-like
// corner, made at run time), the control's ShowPage against vipsthumbnail run on the same files
// with the control's parallelism. Prints figures; asserts nothing.
#include "bench/BenchSupport.h"
#include "bench/PageShown.h"
#include "bench/PhotoLike.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "platform/PictureDecodePool.h"
#include "platform/PictureKinds.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>

namespace {

constexpr int PageSize = vk::ThumbsPerPage;
constexpr QSize ScreenshotSize(2560, 1600);
constexpr int Warmups = 1;
constexpr int Runs = 5;
constexpr int TitleBar = 36;
constexpr int LineHeight = 22;
constexpr int SideBar = 320;

// A desktop screenshot: a window's title bar, a side panel and a page of text-like marks on
// white, a gradient banner and a photo in one corner, all varied by `seed`.
QImage screenshot(int seed)
{
    QImage image(ScreenshotSize, QImage::Format_RGB32);
    image.fill(QColor(238, 238, 236));
    QPainter painter(&image);
    painter.fillRect(0, 0, ScreenshotSize.width(), TitleBar, QColor(53, 132, 228));
    painter.fillRect(0, TitleBar, SideBar, ScreenshotSize.height(), QColor(250, 250, 250 - seed % 16));
    QLinearGradient banner(0, 0, ScreenshotSize.width(), 0);
    banner.setColorAt(0, QColor(seed * 9 % 256, 80, 160));
    banner.setColorAt(1, QColor(20, 200, seed * 5 % 256));
    painter.fillRect(SideBar, TitleBar, ScreenshotSize.width() - SideBar, 160, banner);
    // Words of a few letters, in lines, as text on a page shows at a distance.
    painter.setPen(Qt::NoPen);
    for (int y = TitleBar + 200; y < ScreenshotSize.height() - 420; y += LineHeight) {
        int x = SideBar + 40;
        int word = (y * 7 + seed * 13) % 17;
        while (x < ScreenshotSize.width() - 120) {
            const int length = 18 + (word * 37 % 90);
            painter.fillRect(x, y, length, 12, QColor(40, 40, 40));
            x += length + 9;
            word = (word * 31 + 7) % 101;
        }
    }
    const QImage photo = vk::bench::photoLike(QSize(640, 400), seed);
    painter.drawImage(ScreenshotSize.width() - 700, ScreenshotSize.height() - 440, photo);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    const vk::bench::PrivateUserFolders privateFolders;
    QApplication app(argc, argv);

    QTemporaryDir pngDir;
    QTemporaryDir thumbDir;
    if (!pngDir.isValid() || !thumbDir.isValid()) {
        std::fprintf(stderr, "kinds_bench: no temporary folder\n");
        return 1;
    }
    QStringList files;
    for (int i = 0; i < PageSize; ++i)
        files.append(pngDir.filePath(QStringLiteral("screen%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    QElapsedTimer setup;
    setup.start();
    QList<int> seeds;
    for (int i = 0; i < PageSize; ++i)
        seeds.append(i);
    QtConcurrent::blockingMap(seeds, [&files](int i) { screenshot(i).save(files[i], "PNG"); });
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();
    std::printf("files png: %d screenshots of %dx%d, %.2f MB each on average, made in %.0f ms\n", PageSize,
                ScreenshotSize.width(), ScreenshotSize.height(), double(bytes) / PageSize / 1e6,
                vk::bench::elapsedMs(setup));

    const int threads = vk::PictureDecodePool::defaultThreadCount();
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    // One worker per vips process, so that the parallelism is the processes' alone, as the
    // control's is its thread count.
    qputenv("VIPS_CONCURRENCY", "1");

    vk::Services services = vk::bench::coldPageServices();
    services.thumbnails.pictureKinds = vk::AllPictureKinds;
    ctlThumbViewA c(services);
    c.InitProperties();
    c.show();
    vk::ControlBehaviours& context = c.behaviours();
    c.setPath(pngDir.path());
    const qint32 catalogued = c.Count().value<qint32>();
    const vk::bench::Timing control = vk::bench::timeFirstPage(context, Warmups, Runs);
    const int painted = vk::bench::paintedCells(context.parts);
    const QSize cell = context.parts.picThumbNail[1]->surfacePixels();

    vk::bench::Timing vipsTiming;
    if (!vips.isEmpty()) {
        const QString size = QStringLiteral("%1x%2!").arg(cell.width()).arg(cell.height());
        QList<QStringList> arguments;
        for (const QString& file : files)
            arguments.append({QStringLiteral("-s"), size, QStringLiteral("-o"),
                              thumbDir.filePath(QStringLiteral("%s.jpg")), file});
        vipsTiming = vk::bench::bestOf(Warmups, Runs, [&] { return vk::bench::runProcessPool(vips, arguments, threads); });
    }

    using vk::bench::msText;
    using vk::bench::ratioText;
    QByteArray line = "paint png: control " + msText(control.best) + " ms";
    line += vips.isEmpty() ? QByteArray(", vipsthumbnail n/a (vipsthumbnail not installed)")
                           : ", vipsthumbnail " + msText(vipsTiming.best) + " ms, ratio "
                               + ratioText(control.best, vipsTiming.best);
    std::printf("%s\n", line.constData());
    std::printf("detail png: catalogued %d, cells painted %d of %d at %dx%d px, ShowPage %s-%s ms, "
                "vipsthumbnail %s-%s ms (best-worst)\n",
                catalogued, painted, PageSize, cell.width(), cell.height(), msText(control.best).constData(),
                msText(control.worst).constData(), msText(vipsTiming.best).constData(),
                msText(vipsTiming.worst).constData());
    std::printf("runs: best of %d after %d warm-up; control %d threads, vipsthumbnail %d processes at a time, "
                "VIPS_CONCURRENCY=1\n",
                Runs, Warmups, threads, threads);
    return 0;
}
