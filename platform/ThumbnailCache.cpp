// SPDX-License-Identifier: MIT
#include "platform/ThumbnailCache.h"

#include <QMutexLocker>

namespace vk {

// Holds images in a map for lookup and their keys in a list for age, with each entry storing its
// place in the list. Both must change together, and m_used must stay the sum of the stored images'
// bytes. The public methods take m_mutex, which is not recursive; evictDownTo does not lock, so
// its caller must already hold it.
ThumbnailCache::ThumbnailCache(qint64 capacityBytes) : m_capacity(qMax<qint64>(capacityBytes, 0)) {}

size_t ThumbnailCache::KeyHash::operator()(const Key& key) const noexcept
{
    const size_t file = std::hash<FileIdentity>{}(key.file);
    return file ^ (size_t(key.pixels.width()) * 0x9e3779b1u + size_t(key.pixels.height()) + (file << 6) + (file >> 2));
}

QImage ThumbnailCache::find(const Key& key)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return {};
    // splice moves the node itself, so the iterator stored in the entry stays valid.
    m_order.splice(m_order.begin(), m_order, found->second.place);
    return found->second.image;
}

void ThumbnailCache::insert(const Key& key, const QImage& image)
{
    const qint64 bytes = image.sizeInBytes();
    QMutexLocker lock(&m_mutex);
    if (image.isNull() || bytes > m_capacity)
        return;
    if (const auto found = m_entries.find(key); found != m_entries.end()) {
        m_used -= found->second.image.sizeInBytes();
        m_order.erase(found->second.place);
        m_entries.erase(found);
    }
    // The old image under this key is already out of the sum. With a capacity of 100, 80 used and
    // 30 to add, entries go until at most 70 remain.
    evictDownTo(m_capacity - bytes);
    m_order.push_front(key);
    m_entries.emplace(key, Entry{image, m_order.begin()});
    m_used += bytes;
}

void ThumbnailCache::clear()
{
    QMutexLocker lock(&m_mutex);
    evictDownTo(0);
}

void ThumbnailCache::setCapacity(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_capacity = qMax<qint64>(bytes, 0);
    evictDownTo(m_capacity);
}

qint64 ThumbnailCache::capacity() const
{
    QMutexLocker lock(&m_mutex);
    return m_capacity;
}

qint64 ThumbnailCache::bytesUsed() const
{
    QMutexLocker lock(&m_mutex);
    return m_used;
}

void ThumbnailCache::evictDownTo(qint64 bytes)
{
    while (m_used > bytes && !m_order.empty()) {
        // The key lives in the list, so the map entry is found and erased before the node is
        // popped.
        const auto found = m_entries.find(m_order.back());
        m_used -= found->second.image.sizeInBytes();
        m_entries.erase(found);
        m_order.pop_back();
    }
}

} // namespace vk
