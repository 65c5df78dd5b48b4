// SPDX-License-Identifier: MIT
// A memory cgroup of its own for a child process of a benchmark, with a limit, where the machine
// lets the benchmark make one: as root, with the memory controller mounted (cgroup v2, or the v1
// memory hierarchy). Made beside nothing of the user's: under the v2 root, or under this
// process's own v1 memory group; removed again when the object goes. Header-only, as the
// other benchmark helpers.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace vk::bench {

class MemoryCgroup {
public:
    explicit MemoryCgroup(qint64 limitBytes)
    {
        const QString name = QStringLiteral("vuekit07-bench-%1").arg(QCoreApplication::applicationPid());
        QString parent;
        QString limitFile;
        if (QFile::exists(QStringLiteral("/sys/fs/cgroup/cgroup.subtree_control"))) {
            if (!readAll(QStringLiteral("/sys/fs/cgroup/cgroup.subtree_control")).contains("memory")) {
                m_why = QStringLiteral("cgroup v2 without the memory controller for its groups");
                return;
            }
            parent = QStringLiteral("/sys/fs/cgroup");
            limitFile = QStringLiteral("memory.max");
        } else if (const QString own = ownV1MemoryGroup(); !own.isNull()) {
            parent = QStringLiteral("/sys/fs/cgroup/memory") + own;
            limitFile = QStringLiteral("memory.limit_in_bytes");
        } else {
            m_why = QStringLiteral("no memory cgroup controller mounted");
            return;
        }
        const QString path = parent + QLatin1Char('/') + name;
        if (!QDir().mkdir(path)) {
            m_why = QStringLiteral("cannot make a group in %1").arg(parent);
            return;
        }
        m_path = path;
        QFile limit(path + QLatin1Char('/') + limitFile);
        if (!limit.open(QIODevice::WriteOnly) || limit.write(QByteArray::number(limitBytes)) <= 0 || !limit.flush()) {
            m_why = QStringLiteral("cannot set the group's limit");
            return;
        }
        m_procs = QFile::encodeName(path + QStringLiteral("/cgroup.procs"));
    }
    ~MemoryCgroup()
    {
        if (!m_path.isEmpty())
            QDir().rmdir(m_path); // empty once the child has exited
    }
    MemoryCgroup(const MemoryCgroup&) = delete;
    MemoryCgroup& operator=(const MemoryCgroup&) = delete;

    bool valid() const { return !m_procs.isEmpty(); }
    // Why there is none.
    QString why() const { return m_why; }

    // Makes `process`, when started, move itself into the group before it runs the program; a
    // child that cannot exits at once with status ExitCannotJoin.
    static constexpr int ExitCannotJoin = 125;
    void enter(QProcess& process) const
    {
        const QByteArray procs = m_procs;
        process.setChildProcessModifier([procs] {
            // Between fork and exec: only calls that are safe there.
            char digits[24];
            int length = 0;
            for (pid_t pid = ::getpid(); pid > 0; pid /= 10)
                digits[length++] = char('0' + pid % 10);
            char text[24];
            for (int i = 0; i < length; ++i)
                text[i] = digits[length - 1 - i];
            const int fd = ::open(procs.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0 || ::write(fd, text, size_t(length)) != length)
                ::_exit(ExitCannotJoin);
            ::close(fd);
        });
    }

private:
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // This process's group in the v1 memory hierarchy ("/" at its root), or null.
    static QString ownV1MemoryGroup()
    {
        if (!QFile::exists(QStringLiteral("/sys/fs/cgroup/memory/cgroup.procs")))
            return {};
        for (const QByteArray& line : readAll(QStringLiteral("/proc/self/cgroup")).split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            if (fields.size() >= 3 && fields[1].split(',').contains("memory"))
                return QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2));
        }
        return {};
    }

    QString m_path;
    QByteArray m_procs;
    QString m_why;
};

} // namespace vk::bench
