// SPDX-License-Identifier: MIT
// The room a process has left, read from a /proc and /sys laid out in a temporary folder, and the
// decode budget fitted to it.
#include "platform/MemoryRoom.h"
#include "platform/PictureDecodePool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vk {
namespace {

// The 64-bit type keeps products such as 8192 * MiB, which is 2 to the power 33, from overflowing.
constexpr qint64 MiB = qint64(1) << 20;

struct Case {
    const char* name;
    // Paths are relative to the temporary root, which takes the place of "/".
    QList<std::pair<const char*, QByteArray>> files; // path under the root, content
    // In bytes. -1 means that nothing could be read, which differs from 0, a group with no room
    // left.
    qint64 expected;
};

// The three amounts differ, so taking the total or the free line instead of the available one
// would give a wrong result.
const QByteArray MemInfo = "MemTotal:       16000000 kB\nMemFree:         1000 kB\nMemAvailable:    2097152 kB\n";
// 2097152 kB is 2 GiB, one more than a signed 32-bit integer holds, hence the cast before the
// product.
constexpr qint64 Available = qint64(2097152) * 1024;

TEST(MemoryRoom, IsTheLeastOfEveryGroupLimitLeftAndTheAvailableMemory)
{
    // The available 2 GiB stands in each case but the first, so a group must leave less to win.
    // Limit less use gives 128 - 40 = 88 MiB; the group above leaves 100 - 90 = 10 MiB while its
    // child says "max"; the v1 group leaves 256 - 64 = 192 MiB, far below its root's huge limit. A
    // group using 2000 of 1000 bytes gives 0, not -1000, which could be mistaken for an unknown
    // room.
    const QList<Case> cases = {
        {"nothing readable", {}, -1},
        {"available memory only", {{"proc/meminfo", MemInfo}}, Available},
        {"v2 group under its limit",
         {{"proc/meminfo", MemInfo},
          {"proc/self/cgroup", "0::/app.slice/viewer\n"},
          {"sys/fs/cgroup/cgroup.controllers", "cpu memory\n"},
          {"sys/fs/cgroup/app.slice/viewer/memory.max", "134217728\n"},
          {"sys/fs/cgroup/app.slice/viewer/memory.current", "41943040\n"}},
         128 * MiB - 40 * MiB},
        {"v2 limit of the group above, none of its own",
         {{"proc/meminfo", MemInfo},
          {"proc/self/cgroup", "0::/app.slice/viewer\n"},
          {"sys/fs/cgroup/cgroup.controllers", "memory\n"},
          {"sys/fs/cgroup/app.slice/memory.max", "104857600\n"},
          {"sys/fs/cgroup/app.slice/memory.current", "94371840\n"},
          {"sys/fs/cgroup/app.slice/viewer/memory.max", "max\n"},
          {"sys/fs/cgroup/app.slice/viewer/memory.current", "1048576\n"}},
         10 * MiB},
        {"v2 beside v1, unlimited",
         {{"proc/meminfo", MemInfo},
          {"proc/self/cgroup", "1:cpu:/\n0::/user\n"},
          {"sys/fs/cgroup/unified/cgroup.controllers", "memory\n"},
          {"sys/fs/cgroup/unified/user/memory.max", "max\n"},
          {"sys/fs/cgroup/unified/user/memory.current", "5000\n"}},
         Available},
        {"v1 memory hierarchy",
         {{"proc/meminfo", MemInfo},
          {"proc/self/cgroup", "5:cpuacct,cpu:/\n4:memory:/jobs/42\n0::/\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
          {"sys/fs/cgroup/memory/memory.usage_in_bytes", "900000000\n"},
          {"sys/fs/cgroup/memory/jobs/42/memory.limit_in_bytes", "268435456\n"},
          {"sys/fs/cgroup/memory/jobs/42/memory.usage_in_bytes", "67108864\n"}},
         192 * MiB},
        {"a group already over its limit",
         {{"proc/meminfo", MemInfo},
          {"proc/self/cgroup", "0::/full\n"},
          {"sys/fs/cgroup/cgroup.controllers", "memory\n"},
          {"sys/fs/cgroup/full/memory.max", "1000\n"},
          {"sys/fs/cgroup/full/memory.current", "2000\n"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case, so that files of an earlier case cannot supply a limit to a
        // later one.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const auto& [path, content] : c.files) {
            const QString file = root.filePath(QLatin1String(path));
            // Opening a file for writing does not create its folders, so they are made first.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
            // Scoped to the loop body, so the content is flushed and closed before the room is
            // read.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        EXPECT_EQ(memoryRoomBytes(root.path()), c.expected);
    }
}

// The budget is the smaller of what is wanted and half the room, and at least 1.
TEST(MemoryRoom, TheDecodeBudgetTakesHalfTheRoomAtMostAndNeverNothing)
{
    struct Budget {
        qint64 wanted;
        qint64 room;
        qint64 expected;
    };
    // An unknown room (-1) leaves the 192 MiB wanted as they are. Half of 8192 MiB exceeds them
    // too, while 88 MiB cuts them to 44. No room, nothing wanted and a negative wish all end at 1.
    for (const Budget& b : {Budget{192 * MiB, -1, 192 * MiB}, Budget{192 * MiB, 8192 * MiB, 192 * MiB},
                            Budget{192 * MiB, 88 * MiB, 44 * MiB}, Budget{192 * MiB, 0, 1}, Budget{0, -1, 1},
                            Budget{-5, 8192 * MiB, 1}}) {
        SCOPED_TRACE(testing::Message() << b.wanted << " in " << b.room);
        EXPECT_EQ(PictureDecodePool::fittedBudget(b.wanted, b.room), b.expected);
    }
}

} // namespace
} // namespace vk
