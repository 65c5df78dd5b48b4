// SPDX-License-Identifier: MIT
// A folder scan's status line: 32500 panel texts, one per file, with the event loop run after
// each, as a scan does. The status bar with its repaint fold against the same bar painting
// every change. Prints figures; asserts nothing.
#include "bench/BenchSupport.h"
#include "platform/StatusBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int Files = 32500; // the catalogue's limit of pictures plus other files
constexpr int Warmups = 1;
constexpr int Runs = 5;

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Run {
    double ms = -1;
    int paints = 0;
};

// Reports every file to a shown bar whose fold lasts `foldMs`; the figure is the time of the
// reports, the paints are counted until the last text is painted too.
Run scan(int foldMs)
{
    QWidget host;
    host.resize(400, 300);
    auto* bar = new vk::StatusBar(&host);
    bar->Move(0, 0, 6000, 330);
    bar->addPanel(4500);
    bar->addPanel(1500, QStringLiteral("Ready"));
    bar->setFoldInterval(foldMs);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return {};
    QCoreApplication::processEvents();
    PaintCounter counter(bar);

    QElapsedTimer timer;
    timer.start();
    for (int n = 1; n <= Files; ++n) {
        bar->setPanelText(1, QStringLiteral("Processing %1 picture%1.jpg").arg(n));
        QCoreApplication::processEvents();
    }
    const double ms = vk::bench::elapsedMs(timer);
    // The paint that brings the last text comes once the pending fold has run out.
    QTest::qWait(foldMs + 10);
    return {ms, counter.paints};
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);

    Run folded;
    Run unfolded;
    const vk::bench::Timing foldedTiming = vk::bench::bestOf(Warmups, Runs, [&] {
        folded = scan(vk::StatusBar::FoldInterval);
        return folded.ms;
    });
    const vk::bench::Timing unfoldedTiming = vk::bench::bestOf(Warmups, Runs, [&] {
        unfolded = scan(0);
        return unfolded.ms;
    });

    std::printf("%d panel texts, event loop run after each\n", Files);
    std::printf("folded (%d ms):   %s ms best, %s ms worst, %d paints in the last run\n",
                vk::StatusBar::FoldInterval, vk::bench::msText(foldedTiming.best).constData(),
                vk::bench::msText(foldedTiming.worst).constData(), folded.paints);
    std::printf("every change:    %s ms best, %s ms worst, %d paints in the last run\n",
                vk::bench::msText(unfoldedTiming.best).constData(), vk::bench::msText(unfoldedTiming.worst).constData(),
                unfolded.paints);
    std::printf("time every change / folded: %s\n",
                vk::bench::ratioText(unfoldedTiming.best, foldedTiming.best).constData());
    std::printf("paints every change / folded: %s\n",
                vk::bench::ratioText(unfolded.paints, folded.paints).constData());
    std::printf("runs: best of %d after %d warm-up\n", Runs, Warmups);
    return foldedTiming.valid() && unfoldedTiming.valid() ? 0 : 1;
}
