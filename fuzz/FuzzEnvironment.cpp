// SPDX-License-Identifier: MIT
#include "FuzzEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace vk::fuzz {

namespace {
// Gives fuzz targets an offscreen application and one scratch folder, where writeInputFile
// overwrites the same file for each input. Null until scratchFolder first runs; a folder or input
// that cannot be written ends the process.
QTemporaryDir* scratch = nullptr;
} // namespace

void startApplication(int* argc, char*** argv)
{
    // Set before the application is constructed, which is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
}

const QString& scratchFolder()
{
    if (!scratch) {
        scratch = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vuekit07-fuzz-XXXXXX"));
        if (!scratch->isValid()) {
            fprintf(stderr, "no scratch folder: %s\n", qPrintable(scratch->errorString()));
            abort();
        }
        std::atexit([] { delete scratch; });
    }
    static const QString path = scratch->path();
    return path;
}

void writeInput(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    // Truncating keeps a shorter input free of the previous one's tail; a partial write counts as
    // failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        abort();
    }
}

const QString& writeInputFile(const uint8_t* data, size_t size)
{
    static const QString path = scratchFolder() + QStringLiteral("/input");
    writeInput(path, data, size);
    return path;
}

} // namespace vk::fuzz
