// SPDX-License-Identifier: MIT
// Scanning a folder at the catalogue's limit: the control against `find` listing the same
// folder with the same fields (size, times, name), and the control's peak memory. Prints
// figures; asserts nothing.
#include "bench/BenchSupport.h"
#include "control/ctlThumbViewA.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The folder holds 30000 + 2500 = 32500 files. With one warm-up and three runs, the control and
// `find` each go over it four times.
constexpr int PictureFiles = 30000;
constexpr int OtherFiles = 2500;
constexpr int AllFiles = PictureFiles + OtherFiles;
constexpr int Warmups = 1;
constexpr int Runs = 3;

// The scan decides by name alone, so a few bytes stand in for each picture.
bool fillFolder(const QString& folder)
{
    // The index picks the extension in turn, so the 30,000 pictures split into 10,000 of each of
    // the three kinds and the 2,500 others into 1,250 of each of the two.
    static const char* const pictureExtensions[] = {"jpg", "bmp", "gif"};
    static const char* const otherExtensions[] = {"txt", "png"};
    for (int i = 0; i < AllFiles; ++i) {
        const bool picture = i < PictureFiles;
        const char* extension = picture ? pictureExtensions[i % 3] : otherExtensions[i % 2];
        // Pictures and other files interleave in name order, as in a real folder.
        const QString name = QStringLiteral("file%1.%2").arg(picture ? i : i - PictureFiles + 100000, 6, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(extension));
        QFile file(folder + QLatin1Char('/') + name);
        // A file that cannot be opened, or takes fewer than the five bytes, ends the filling at
        // once, and main then gives up before measuring anything.
        if (!file.open(QIODevice::WriteOnly) || file.write("vk07\n") != 5)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // This has to come before the QApplication, whose constructor chooses the platform plugin.
    vk::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);

    // The folder and its files are removed when `dir` is destroyed at the end of main, so it has
    // to outlive both measurements.
    QTemporaryDir dir;
    if (!dir.isValid() || !fillFolder(dir.path())) {
        std::fprintf(stderr, "scan_bench: could not make the test folder\n");
        return 1;
    }
    const QString folder = dir.path();
    std::printf("folder: %d files (%d .jpg/.bmp/.gif, %d .txt/.png)\n", AllFiles, PictureFiles, OtherFiles);

    // The peak from here on is the control's: its widgets, its catalogue, its Files list.
    const bool peakReset = vk::bench::resetPeakResident();
    // Read after the folder is filled and before the control exists, as the base that the
    // control's peak is measured from.
    const qint64 hwmBeforeKb = vk::bench::procStatusKb("VmHWM");

    qint32 catalogued = -1;
    qint64 hwmFirstScanKb = -1;
    vk::bench::Timing control;
    {
        // The control lives only in this block, so it is gone before `find` is timed.
        ctlThumbViewA c;
        c.InitProperties();
        c.show();
        bool first = true;
        control = vk::bench::bestOf(Warmups, Runs, [&] {
            QElapsedTimer timer;
            timer.start();
            // Only what setPath does before it returns is timed; work it leaves to the event loop
            // would not count.
            c.setPath(folder);
            const double ms = vk::bench::elapsedMs(timer);
            if (first) {
                // The clock has already been read, so this extra look at the process status adds
                // nothing to the first call's time.
                hwmFirstScanKb = vk::bench::procStatusKb("VmHWM");
                first = false;
            }
            return ms;
        });
        catalogued = c.Count().value<qint32>();
    }
    // VmHWM is a high-water mark: destroying the control does not lower it, so it still covers
    // every scan.
    const qint64 hwmAfterKb = vk::bench::procStatusKb("VmHWM");

    vk::bench::Timing find;
    // Without a `find` on the PATH the comparison is skipped, and `find` keeps its default timing
    // for the lines printed below.
    const QString findProgram = QStandardPaths::findExecutable(QStringLiteral("find"));
    if (!findProgram.isEmpty()) {
        // The doubled backslash hands `find` a backslash and an n, which its -printf turns into
        // the line end.
        const QStringList arguments {folder, QStringLiteral("-maxdepth"), QStringLiteral("1"), QStringLiteral("-type"),
                                     QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%s %T@ %A@ %f\\n")};
        find = vk::bench::bestOf(Warmups, Runs, [&] { return vk::bench::runProcessPool(findProgram, {arguments}, 1); });
    }

    std::printf("scan %d: control %s ms, find %s ms, ratio %s\n", AllFiles, vk::bench::msText(control.best).constData(),
                vk::bench::msText(find.best).constData(), vk::bench::ratioText(control.best, find.best).constData());
    // If the peak could not be reset, the base already includes the set-up's peak, and the
    // difference may show less than the control used.
    std::printf("scan %d memory: VmHWM before the control %.1f MB, after the first scan %.1f MB, after all %d scans "
                "%.1f MB, control peak +%.1f MB%s\n",
                AllFiles, vk::bench::kbToMb(hwmBeforeKb), vk::bench::kbToMb(hwmFirstScanKb), Warmups + Runs,
                vk::bench::kbToMb(hwmAfterKb), vk::bench::kbToMb(hwmAfterKb - hwmBeforeKb),
                peakReset ? "" : " (peak not reset: includes the set-up)");
    std::printf("sanity: the control catalogued %d pictures (of %d); runs: control %s-%s ms, find %s-%s ms (best-worst "
                "of %d after %d warm-up)\n",
                catalogued, PictureFiles, vk::bench::msText(control.best).constData(),
                vk::bench::msText(control.worst).constData(), vk::bench::msText(find.best).constData(),
                vk::bench::msText(find.worst).constData(), Runs, Warmups);
    std::fflush(stdout);
    // The catalogued count and the times do not affect the status; only a failed set-up returns 1.
    return 0;
}
