// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace vk {

// How much memory this process may still take before the system refuses it or kills it: the
// room left under the limit of each memory cgroup it is in (cgroup v2 memory.max, or v1
// memory.limit_in_bytes, of its own group and the groups above it, less what each holds), and
// the memory the system has available (MemAvailable in /proc/meminfo), whichever is least.
// `root` is the folder /proc and /sys are found in ("/" but in tests). -1 when none of it could be
// read; 0 when a group is already at its limit.
qint64 memoryRoomBytes(const QString& root = QStringLiteral("/"));

} // namespace vk
