// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <functional>
#include <sys/stat.h>

namespace vk {

// Which file an opened descriptor is, and which version of its content: the device and inode,
// the size, and the modification and status-change times to the nanosecond. Replacing a file,
// writing into it or touching its times changes one of these, so a thumbnail kept under them
// is never shown for content it was not made from.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    static FileIdentity of(const struct stat& st)
    {
        return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
    }
    qint64 modifiedSeconds() const { return modifiedNs >= 0 ? modifiedNs / 1000000000 : -((-modifiedNs + 999999999) / 1000000000); }

    // Written out rather than defaulted, with its != beside it, so that hosts compiling this
    // installed header as C++17 get the same member-by-member comparison.
    friend constexpr bool operator==(const FileIdentity& a, const FileIdentity& b) noexcept
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs &&
               a.changedNs == b.changedNs;
    }
    friend constexpr bool operator!=(const FileIdentity& a, const FileIdentity& b) noexcept { return !(a == b); }
};

} // namespace vk

template <> struct std::hash<vk::FileIdentity> {
    size_t operator()(const vk::FileIdentity& id) const noexcept
    {
        size_t h = std::hash<quint64>{}(id.inode);
        for (const quint64 part : {id.device, quint64(id.size), quint64(id.modifiedNs), quint64(id.changedNs)})
            h ^= std::hash<quint64>{}(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
