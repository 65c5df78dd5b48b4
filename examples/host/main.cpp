// SPDX-License-Identifier: MIT
// Shows a folder of pictures in a window of its own:
//   vuekit07_host [folder] [--screenshot out.png]
// With --screenshot the window is drawn offscreen into a PNG file, its status line is printed,
// and the program quits.
#include "HostWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <cstdio>

namespace {

// Thumbnails are decoded on worker threads and painted as they arrive: runs the event loop until
// the window has looked the same for a few tenths of a second, five seconds at most.
QImage settledPicture(QWidget& window)
{
    QImage last = window.grab().toImage();
    QElapsedTimer waited;
    waited.start();
    for (int unchanged = 0; unchanged < 3 && waited.elapsed() < 5000;) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        const QImage now = window.grab().toImage();
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
    }
    return last;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing into a file needs no display.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("--screenshot") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A host window around the thumbnail browser control"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder of pictures to show."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Draw the window offscreen into a PNG file and quit."),
                                        QStringLiteral("file.png"));
    parser.addOption(screenshot);
    parser.process(app);

    HostWindow window;
    window.show();
    // Named once shown: the control makes its thumbnail cells when it is first shown.
    if (!parser.positionalArguments().isEmpty())
        window.showFolder(QDir(parser.positionalArguments().first()).absolutePath());

    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        const bool saved = settledPicture(window).save(target, "PNG");
        std::printf("status: %s\n", qPrintable(window.statusText()));
        std::fprintf(saved ? stdout : stderr, saved ? "wrote %s\n" : "could not write %s\n", qPrintable(target));
        return saved ? 0 : 1;
    }
    return app.exec();
}
