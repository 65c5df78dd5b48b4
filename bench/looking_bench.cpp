// SPDX-License-Identifier: MIT
// Looking at pictures through the real control, on 25 photo-like 4000 x 3000 JPEGs:
//  - focus: moving the focus over all 25 cells while a host handler draws the picture it is
//    handed into a 200 x 150 box, against fully decoding each file and scaling it down;
//  - magnifier: showing the magnifier for one of them, against a full decode scaled to the
//    magnifier's size.
#include "bench/BenchSupport.h"
#include "bench/PhotoLike.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "core/ThumbGrid.h"

#include <QApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentMap>
#include <cstdio>

namespace {

constexpr QSize PhotoSize(4000, 3000);
// Same 4:3 shape as PhotoSize, a twentieth of it each way (4000 / 20 = 200, 3000 / 20 = 150), so
// scaling to this box without keeping the aspect ratio does not distort.
constexpr QSize HostBox(200, 150);
constexpr int Warmups = 1;
constexpr int Runs = 5;

// What a host or control without scaled decoding does: the whole picture, then scaled.
QImage fullDecode(const QString& path, QSize to)
{
    QImageReader reader(path);
    // Zero lifts Qt's limit on the memory one decoded image may take, so size alone does not make
    // the reader refuse a picture.
    reader.setAllocationLimit(0);
    // A failed read gives a null image, which stays null through scaling; callers detect the
    // failure with isNull().
    return reader.read().scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, whose constructor picks the platform plugin.
    vk::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    QList<int> seeds;
    for (int i = 1; i <= vk::ThumbsPerPage; ++i)
        seeds.append(i);
    // Blocks until the last job is done, so the folder is complete before the control scans it.
    // Each seed writes a file of its own, photo01.jpg to photo25.jpg.
    QtConcurrent::blockingMap(seeds, [&dir](int seed) {
        QImageWriter writer(dir.filePath(QStringLiteral("photo%1.jpg").arg(seed, 2, 10, QLatin1Char('0'))), "jpeg");
        writer.setQuality(88);
        writer.write(vk::bench::photoLike(PhotoSize, seed));
    });

    ctlThumbViewA control;
    control.InitProperties();
    control.setZoom(true);
    control.show();
    control.activateWindow();
    // Qt delivers focus events only in an active window, so without this wait the setFocus() calls
    // below might hand the host nothing.
    if (!QTest::qWaitForWindowActive(&control)) {
        std::fprintf(stderr, "the control's window never became active\n");
        return 1;
    }
    control.setPath(dir.path());
    vk::ControlBehaviours& inside = control.behaviours();
    // The loops below index cells and PicArray from 1 to ThumbsPerPage, so a short catalogue has
    // to stop here.
    if (inside.state.TotalPictures != vk::ThumbsPerPage) {
        std::fprintf(stderr, "catalogued %d pictures, not %d\n", inside.state.TotalPictures, vk::ThumbsPerPage);
        return 1;
    }

    // The host draws every picture it is handed.
    int drawn = 0;
    QObject::connect(&control, &ctlThumbViewA::SelectedThumbNailImage, [&](vk::Picture& picture) {
        drawn += picture.render(HostBox).isNull() ? 0 : 1;
    });
    // One run, giving ms per cell: 50 ms over 25 cells gives 2. It gives -1 unless the handler
    // drew exactly one picture for each cell. A run ends with the focus on the last cell, so the
    // next run's move to cell 1 is a real change of focus.
    const auto focusEveryCell = [&] {
        drawn = 0;
        QElapsedTimer timer;
        timer.start();
        for (int k = 1; k <= vk::ThumbsPerPage; ++k) {
            inside.parts.picThumbNail[size_t(k)]->setFocus();
            // Serves what the focus change posted, inside the timed span, before the focus moves
            // on.
            QCoreApplication::processEvents();
        }
        return drawn == vk::ThumbsPerPage ? vk::bench::elapsedMs(timer) / vk::ThumbsPerPage : -1.0;
    };
    const vk::bench::Timing focus = vk::bench::bestOf(Warmups, Runs, focusEveryCell);
    // The same pictures one after another on this thread, also per cell, so both figures compare
    // directly.
    const vk::bench::Timing focusFull = vk::bench::bestOf(Warmups, Runs, [&] {
        QElapsedTimer timer;
        timer.start();
        int decoded = 0;
        for (int k = 1; k <= vk::ThumbsPerPage; ++k)
            decoded += fullDecode(inside.state.PicArray->at(k)->Path(), HostBox).isNull() ? 0 : 1;
        return decoded == vk::ThumbsPerPage ? vk::bench::elapsedMs(timer) / vk::ThumbsPerPage : -1.0;
    });

    inside.parts.picThumbNail[1]->setFocus();
    QCoreApplication::processEvents();
    // The size is read once the magnifier has been shown, and becomes the target of the full
    // decode below.
    const QSize magnifierPixels = [&] {
        inside.ShowMagnifier();
        return inside.parts.picMagnifier->surfacePixels();
    }();
    const vk::bench::Timing magnifier = vk::bench::bestOf(Warmups, Runs, [&] {
        // Hiding and its pending events are dealt with before the timer starts, so only the
        // showing is timed.
        inside.HideMagnifier();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        inside.ShowMagnifier();
        return inside.parts.picMagnifier->isVisible() ? vk::bench::elapsedMs(timer) : -1.0;
    });
    // Looked up outside the timed lambda, so that the figure holds only the decode and the
    // scaling.
    const QString first = inside.state.PicArray->at(1)->Path();
    const vk::bench::Timing magnifierFull = vk::bench::bestOf(Warmups, Runs, [&] {
        QElapsedTimer timer;
        timer.start();
        return fullDecode(first, magnifierPixels).isNull() ? -1.0 : vk::bench::elapsedMs(timer);
    });
    inside.HideMagnifier();

    std::printf("focus: control %s ms per cell, full decode %s ms per cell, ratio %s\n",
                vk::bench::msText(focus.best).constData(), vk::bench::msText(focusFull.best).constData(),
                vk::bench::ratioText(focusFull.best, focus.best).constData());
    std::printf("magnifier: control %s ms, full decode %s ms, ratio %s\n", vk::bench::msText(magnifier.best).constData(),
                vk::bench::msText(magnifierFull.best).constData(),
                vk::bench::ratioText(magnifierFull.best, magnifier.best).constData());
    std::printf("(25 JPEGs of %dx%d; the host draws each handed picture at %dx%d; magnifier %dx%d device pixels; "
                "best of %d after %d warm-up)\n",
                PhotoSize.width(), PhotoSize.height(), HostBox.width(), HostBox.height(), magnifierPixels.width(),
                magnifierPixels.height(), Runs, Warmups);
    return 0;
}
