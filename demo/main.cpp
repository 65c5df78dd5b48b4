// SPDX-License-Identifier: MIT
#include "demo/Form1.h"
#include "demo/Form2.h"
#include "demo/ThumbnailSettingsFile.h"

#include "control/ctlThumbViewA.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <memory>

#ifndef VUEKIT07_SAMPLES_DIR
#define VUEKIT07_SAMPLES_DIR "resources/samples"
#endif

namespace {

// Quits a loop when the watched window is hidden, which closing it does.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : m_loop(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

// The control's services: Qt's own, with the thumbnail settings of the demo's settings file.
vk::Services controlServices(QSettings& settings)
{
    vk::Services services;
    services.thumbnails = readThumbnailSettings(settings);
    return services;
}

// Shows the host window over the prototype and returns once the user closed it.
void runHostModally(QSettings& settings, const QString& folder)
{
    Form2 host(settings, controlServices(settings));
    host.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(loop);
    host.installEventFilter(&watcher);
    host.loadAndShow(folder, Qt::WindowMaximized);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Rendering to a file needs no display.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("--screenshot") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vuekit07-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Thumbnail browser demo host"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder of pictures to show (default: the bundled samples)."));
    QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Render the window offscreen to a PNG file and quit."),
                                  QStringLiteral("file.png"));
    QCommandLineOption settingsFile(QStringLiteral("settings"), QStringLiteral("Settings file of the demo host."),
                                    QStringLiteral("file"));
    QCommandLineOption prototype(QStringLiteral("prototype"),
                                 QStringLiteral("Open the prototype window, maximised, instead of the host window."));
    parser.addOption(screenshot);
    parser.addOption(settingsFile);
    parser.addOption(prototype);
    parser.process(app);

    const QString folder = parser.positionalArguments().value(0, QStringLiteral(VUEKIT07_SAMPLES_DIR));
    const QString settingsPath = parser.isSet(settingsFile)
        ? parser.value(settingsFile)
        : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/demo.ini");
    QSettings settings(settingsPath, QSettings::IniFormat);

    const QString absoluteFolder = QDir(folder).absolutePath();
    std::unique_ptr<QWidget> window;
    if (parser.isSet(prototype)) {
        auto form = std::make_unique<Form1>(absoluteFolder);
        const vk::ThumbnailSettings thumbnails = readThumbnailSettings(settings);
        form->setPictureFit(vk::pictureFitFor(thumbnails));
        form->setPictureKinds(thumbnails.pictureKinds);
        form->setBackgroundClickHandler([&settings, absoluteFolder] { runHostModally(settings, absoluteFolder); });
        // A screenshot shows the whole window at its own size: the offscreen screen may be
        // smaller than the window's parts reach.
        if (parser.isSet(screenshot))
            form->show();
        else
            form->showMaximized();
        window = std::move(form);
    } else {
        auto form = std::make_unique<Form2>(settings, controlServices(settings));
        // A screenshot shows the window at its own size, as with the prototype.
        form->loadAndShow(absoluteFolder, parser.isSet(screenshot) ? Qt::WindowNoState : Qt::WindowMaximized);
        window = std::move(form);
    }

    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        // Thumbnails are decoded on worker threads and painted as they arrive: give them a moment.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1500)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const bool saved = window->grab().save(target, "PNG");
        std::fprintf(saved ? stdout : stderr, saved ? "wrote %s\n" : "could not write %s\n", qPrintable(target));
        return saved ? 0 : 1;
    }
    return app.exec();
}
