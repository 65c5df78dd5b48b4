// SPDX-License-Identifier: MIT
// Helpers shared by the benchmark programs: private user folders, timing, peak memory, a small
// pool of child processes, the output of one, running the event loop for a while or until
// something holds, and telling a painted surface from a cleared one. Header-only, since every
// benchmark is a program of its own.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vk::bench {

// The benchmarks draw nothing on a screen; a run from a terminal without a display still works.
inline void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Points whatever reaches for the user's cache folder at a private one instead, and gives the
// process a session's runtime folder where it has none (without one, Qt would make one of its own
// and leave it behind). Both go with this object; make it before the application object.
class PrivateUserFolders {
public:
    PrivateUserFolders()
    {
        if (!valid())
            return;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheHome.path()));
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir.path()));
    }
    bool valid() const { return m_cacheHome.isValid() && m_runtimeDir.isValid(); }

private:
    QTemporaryDir m_cacheHome;
    QTemporaryDir m_runtimeDir;
};

inline double elapsedMs(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

struct Timing {
    double best = -1;  // ms; negative when a run failed
    double worst = -1; // ms
    bool valid() const { return best >= 0; }
};

// Runs `once` (which returns its own ms, or a negative figure when it failed) `warmups` times
// untimed, then `runs` times; the best run is the figure, since slower runs only add noise
// from the rest of the machine.
inline Timing bestOf(int warmups, int runs, const std::function<double()>& once)
{
    for (int i = 0; i < warmups; ++i)
        once();
    Timing timing;
    timing.best = 1e300;
    timing.worst = 0;
    for (int i = 0; i < runs; ++i) {
        const double ms = once();
        if (ms < 0)
            return {};
        timing.best = std::min(timing.best, ms);
        timing.worst = std::max(timing.worst, ms);
    }
    return timing;
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1 where there is none.
inline qint64 procStatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Lowers the peak resident size to the current one, so that a later VmHWM is the peak of what
// ran in between and not of the set-up before it. False where the kernel refuses.
inline bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The page faults this process took so far that the kernel served without reading a disk:
// each is a page the process touched for the first time since it was mapped.
inline qint64 minorPageFaults()
{
    rusage usage {};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? qint64(usage.ru_minflt) : -1;
}

inline double kbToMb(qint64 kb) { return double(kb) / 1024.0; }

// Runs the event loop for `ms`: timers, posted events and whatever work a control does in the
// background meanwhile are served.
inline void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds: asked at once, then on a timer of `pollMs`, which
// fires only once the loop has served what was pending. False when `timeoutMs` passed first.
inline bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs, int pollMs = 1)
{
    if (done())
        return true;
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    bool met = false;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            met = true;
            loop.quit();
        } else if (timer.elapsed() >= timeoutMs) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    return met;
}

// Whether a surface shows a picture: a picture has many colours, a cleared surface only its
// back colour. Every seventh pixel of every seventh row is enough to tell.
inline bool showsPicture(const QImage& surface)
{
    if (surface.isNull())
        return false;
    const QRgb first = surface.pixel(0, 0);
    for (int y = 0; y < surface.height(); y += 7)
        for (int x = 0; x < surface.width(); x += 7)
            if (surface.pixel(x, y) != first)
                return true;
    return false;
}

// Runs one process per argument list, at most `parallel` at a time, and returns the ms from
// the first start to the last exit, or -1 when any of them failed. Output goes to the null
// device unless the arguments name a file.
inline double runProcessPool(const QString& program, const QList<QStringList>& argumentLists, int parallel)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    qsizetype next = 0;
    qsizetype finished = 0;
    bool ok = true;
    std::vector<std::unique_ptr<QProcess>> processes;
    processes.reserve(size_t(argumentLists.size()));
    std::function<void()> startNext = [&] {
        if (next >= argumentLists.size())
            return;
        auto process = std::make_unique<QProcess>();
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcess* raw = process.get();
        QObject::connect(raw, &QProcess::finished, &loop, [&](int exitCode, QProcess::ExitStatus status) {
            ok = ok && status == QProcess::NormalExit && exitCode == 0;
            if (++finished == argumentLists.size())
                loop.quit();
            else
                startNext();
        });
        QObject::connect(raw, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                ok = false;
                loop.quit();
            }
        });
        processes.push_back(std::move(process));
        raw->start(program, argumentLists[next++]);
    };
    for (int i = 0; i < parallel && i < argumentLists.size(); ++i)
        startNext();
    if (!argumentLists.isEmpty())
        loop.exec();
    const double ms = elapsedMs(timer);
    for (auto& process : processes)
        process->waitForFinished(-1); // only after a failure to start can one still run
    return ok ? ms : -1;
}

// The floor of decoding JPEG files at a cell's size: `djpeg -scale 1/8` of each, `parallel` at a
// time, best of `runs` after `warmups`; -1 (and a line saying so) when djpeg is not installed.
inline double djpegEighthFloorMs(const QStringList& files, int parallel, int warmups, int runs)
{
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty()) {
        std::printf("djpeg: not installed, no floor\n");
        return -1;
    }
    QList<QStringList> arguments;
    for (const QString& file : files)
        arguments.append({QStringLiteral("-scale"), QStringLiteral("1/8"), file});
    return bestOf(warmups, runs, [&] { return runProcessPool(djpeg, arguments, parallel); }).best;
}

// Runs `program` with `arguments`, its errors going to ours, and returns what it printed; none
// when it did not start, crashed, exited with an error or outlived `timeoutMs`.
inline std::optional<QByteArray> outputOf(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The number after `name` on the first line of `output` that starts with it, or -1.
inline double numberAfter(const QByteArray& output, const QByteArray& name)
{
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(name)) {
            bool ok = false;
            const double value = line.mid(name.size()).trimmed().toDouble(&ok);
            return ok ? value : -1.0;
        }
    }
    return -1;
}

// "12.3" or "n/a" for a failed figure.
inline QByteArray msText(double ms) { return ms < 0 ? QByteArray("n/a") : QByteArray::number(ms, 'f', 1); }

inline QByteArray ratioText(double numerator, double denominator)
{
    if (numerator < 0 || denominator <= 0)
        return QByteArray("n/a");
    return QByteArray::number(numerator / denominator, 'f', 2);
}

} // namespace vk::bench
