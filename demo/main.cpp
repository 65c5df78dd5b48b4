// SPDX-License-Identifier: MIT
#include "demo/Form2.h"

#include "control/ctlThumbViewA.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

#ifndef VUEKIT07_SAMPLES_DIR
#define VUEKIT07_SAMPLES_DIR "resources/samples"
#endif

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
    parser.addOption(screenshot);
    parser.addOption(settingsFile);
    parser.process(app);

    const QString folder = parser.positionalArguments().value(0, QStringLiteral(VUEKIT07_SAMPLES_DIR));
    const QString settingsPath = parser.isSet(settingsFile)
        ? parser.value(settingsFile)
        : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/demo.ini");
    QSettings settings(settingsPath, QSettings::IniFormat);

    Form2 window(settings);
    window.resize(1280, 900);
    window.show();
    window.showFolder(QDir(folder).absolutePath());

    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        QApplication::processEvents();
        const bool saved = window.grab().save(target, "PNG");
        std::fprintf(saved ? stdout : stderr, saved ? "wrote %s\n" : "could not write %s\n", qPrintable(target));
        return saved ? 0 : 1;
    }
    return app.exec();
}
