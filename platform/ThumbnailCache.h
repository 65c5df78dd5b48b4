// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FileIdentity.h"

#include <QImage>
#include <QMutex>
#include <QSize>

#include <list>
#include <unordered_map>

namespace vk {

// Thumbnails already made, kept in memory up to a size in bytes; the least recently used go
// first. Each is kept under the identity and version of the file it was made from and the
// pixel size it was made at, so a file changed since never finds its old picture. Safe to use
// from any thread.
class ThumbnailCache {
public:
    explicit ThumbnailCache(qint64 capacityBytes = 0);

    struct Key {
        FileIdentity file;
        QSize pixels;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // A null image when there is none.
    QImage find(const Key& key);
    // Keeps `image` unless it alone is larger than the whole capacity.
    void insert(const Key& key, const QImage& image);
    void clear();

    void setCapacity(qint64 bytes);
    qint64 capacity() const;
    qint64 bytesUsed() const;

private:
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };
    using Order = std::list<Key>; // most recently used first
    struct Entry {
        QImage image;
        Order::iterator place;
    };
    void evictDownTo(qint64 bytes);

    mutable QMutex m_mutex;
    qint64 m_capacity = 0;
    qint64 m_used = 0;
    Order m_order;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
};

} // namespace vk
