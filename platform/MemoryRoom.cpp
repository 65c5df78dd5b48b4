// SPDX-License-Identifier: MIT
#include "platform/MemoryRoom.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace vk {

namespace {

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    constexpr qint64 MostBytes = 1 << 16;
    return file.open(QIODevice::ReadOnly) ? file.read(MostBytes) : QByteArray();
}

// A byte count written alone in a file; -1 for none, "max" or unreadable.
qint64 bytesIn(const QString& path)
{
    bool ok = false;
    const qint64 value = readSmallFile(path).trimmed().toLongLong(&ok);
    return ok && value >= 0 ? value : -1;
}

qint64 least(qint64 a, qint64 b)
{
    if (a < 0)
        return b;
    return b < 0 ? a : qMin(a, b);
}

// The room under the limits of the group at `group` (a path inside the hierarchy mounted at
// `mount`) and of every group above it. A v1 hierarchy reports no limit as a huge number, which
// the available memory then undercuts.
qint64 roomInGroups(const QString& mount, QString group, const QString& limitFile, const QString& usageFile)
{
    qint64 room = -1;
    while (true) {
        const QString folder = mount + group;
        const qint64 limit = bytesIn(folder + QLatin1Char('/') + limitFile);
        const qint64 usage = bytesIn(folder + QLatin1Char('/') + usageFile);
        if (limit >= 0 && usage >= 0)
            room = least(room, qMax<qint64>(limit - usage, 0));
        if (group.isEmpty() || group == QLatin1String("/"))
            break;
        group.truncate(qMax(group.lastIndexOf(QLatin1Char('/')), 0));
    }
    return room;
}

qint64 availableBytes(const QString& root)
{
    for (const QByteArray& line : readSmallFile(root + QStringLiteral("proc/meminfo")).split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        bool ok = false;
        const qint64 kb = line.mid(int(sizeof "MemAvailable:") - 1).trimmed().split(' ').value(0).toLongLong(&ok);
        return ok && kb >= 0 ? kb * 1024 : -1;
    }
    return -1;
}

} // namespace

qint64 memoryRoomBytes(const QString& given)
{
    const QString root = given.endsWith(QLatin1Char('/')) ? given : given + QLatin1Char('/');
    qint64 room = availableBytes(root);
    const QString cgroups = root + QStringLiteral("sys/fs/cgroup");
    // Lines of "hierarchy:controllers:path"; the v2 one has hierarchy 0 and no controllers.
    for (const QByteArray& line : readSmallFile(root + QStringLiteral("proc/self/cgroup")).split('\n')) {
        const qsizetype first = line.indexOf(':');
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            continue;
        const QByteArray controllers = line.mid(first + 1, second - first - 1);
        const QString path = QString::fromUtf8(line.mid(second + 1));
        if (line.left(first) == "0" && controllers.isEmpty()) {
            // Mounted on its own, or beside the v1 hierarchies.
            for (const QString& mount : {cgroups, QString(cgroups + QStringLiteral("/unified"))}) {
                if (QFile::exists(mount + QStringLiteral("/cgroup.controllers"))) {
                    room = least(room, roomInGroups(mount, path, QStringLiteral("memory.max"),
                                                    QStringLiteral("memory.current")));
                    break;
                }
            }
        } else if (controllers.split(',').contains("memory")) {
            room = least(room, roomInGroups(cgroups + QStringLiteral("/memory"), path,
                                            QStringLiteral("memory.limit_in_bytes"),
                                            QStringLiteral("memory.usage_in_bytes")));
        }
    }
    return room;
}

} // namespace vk
