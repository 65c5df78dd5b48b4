// SPDX-License-Identifier: MIT
#include "platform/DesktopOpener.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace vk {

namespace {
// xdg-mime reads a few small files; a desktop that takes longer is given the benefit of the doubt.
constexpr int QueryTimeoutMSecs = 2000;
// xdg-mime's exit codes for an answer: found or not (0), or the lookup failed to find one (4).
constexpr int QueryAnswered = 0;
constexpr int QueryFoundNone = 4;
} // namespace

QString noFileOpenerText() { return QStringLiteral("no program that opens files (xdg-open) is installed"); }

QString whyDesktopCannotOpen(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return noFileOpenerText();
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    if (!process.waitForFinished(QueryTimeoutMSecs)) {
        process.kill();
        process.waitForFinished(QueryTimeoutMSecs);
        return {};
    }
    const bool answered = process.exitCode() == QueryAnswered || process.exitCode() == QueryFoundNone;
    if (process.exitStatus() != QProcess::NormalExit || !answered || !process.readAllStandardOutput().trimmed().isEmpty())
        return {};
    const QString kind = type.comment().isEmpty() ? type.name() : type.comment() + QStringLiteral(" (") + type.name() + QLatin1Char(')');
    return QStringLiteral("no application is set to open files of the type %1").arg(kind);
}

} // namespace vk
