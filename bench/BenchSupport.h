// SPDX-License-Identifier: MIT
// Helpers shared by the scan and paint benchmark programs: timing, peak memory and a small
// pool of child processes. Header-only, since every benchmark is a program of its own.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace vk::bench {

// The benchmarks draw nothing on a screen; a run from a terminal without a display still works.
inline void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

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

inline double kbToMb(qint64 kb) { return double(kb) / 1024.0; }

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
        QObject::connect(raw, &QProcess::finished, &loop, [&, raw](int exitCode, QProcess::ExitStatus status) {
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

// "12.3" or "n/a" for a failed figure.
inline QByteArray msText(double ms) { return ms < 0 ? QByteArray("n/a") : QByteArray::number(ms, 'f', 1); }

inline QByteArray ratioText(double numerator, double denominator)
{
    if (numerator < 0 || denominator <= 0)
        return QByteArray("n/a");
    return QByteArray::number(numerator / denominator, 'f', 2);
}

} // namespace vk::bench
