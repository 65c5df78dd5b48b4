// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

#include <cstring>
#include <limits>

namespace vk {

// Random access to the content from where the device stood, through a small window so that
// walking many short blocks costs few reads. Puts the device back where it was when done.
class ContentBytes {
public:
    explicit ContentBytes(QIODevice& device)
        : m_device(device), m_start(device.pos()), m_sequential(device.isSequential())
    {
        if (m_sequential) {
            // Nothing can be skipped on a pipe: look at what a peek gives and no further.
            m_window = device.peek(SequentialPeek);
            m_windowStart = 0;
        }
    }
    ~ContentBytes()
    {
        if (!m_sequential)
            m_device.seek(m_start);
    }
    ContentBytes(const ContentBytes&) = delete;
    ContentBytes& operator=(const ContentBytes&) = delete;

    // Copies n bytes at offset (from the content start) or returns false when they are not there.
    bool read(qint64 offset, void* out, int n)
    {
        if (offset < 0 || n < 0)
            return false;
        if (!covers(offset, n)) {
            if (m_sequential || n > WindowSize || !fill(offset))
                return false;
            if (!covers(offset, n))
                return false;
        }
        std::memcpy(out, m_window.constData() + (offset - m_windowStart), size_t(n));
        return true;
    }

    int byteAt(qint64 offset)
    {
        uchar b = 0;
        return read(offset, &b, 1) ? b : -1;
    }

private:
    static constexpr int WindowSize = 64 * 1024;
    static constexpr int SequentialPeek = 1024 * 1024;

    bool covers(qint64 offset, int n) const
    {
        return offset >= m_windowStart && offset + n <= m_windowStart + m_window.size();
    }

    bool fill(qint64 offset)
    {
        if (!m_device.seek(m_start + offset))
            return false;
        m_window = m_device.read(WindowSize);
        m_windowStart = offset;
        return !m_window.isEmpty();
    }

    QIODevice& m_device;
    qint64 m_start = 0;
    bool m_sequential = false;
    QByteArray m_window;
    qint64 m_windowStart = 0;
};

inline quint16 be16(const uchar* p) { return quint16((p[0] << 8) | p[1]); }
inline quint32 be32(const uchar* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}
inline quint16 le16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
inline quint32 le32(const uchar* p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
inline qint64 divUp(qint64 a, qint64 b) { return (a + b - 1) / b; }

// Byte counts of what a header declares: a header may declare more than any count can hold,
// and then the count is the largest there is, which every limit refuses.
inline qint64 saturatingProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<qint64>::max() : product;
}
inline qint64 saturatingSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

} // namespace vk
