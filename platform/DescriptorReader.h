// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <QtGlobal>

namespace vk {

// Reads an opened descriptor with pread, so any number of readers can share one descriptor
// from any threads. It reads the whole file, or only `length` bytes from `start`, which then
// look to the reader like a file of their own. It notes when a decoder asks for bytes past the
// end: a whole picture never does, so that is how truncated data shows, whatever the decoder
// made of it.
class DescriptorReader : public QIODevice {
public:
    explicit DescriptorReader(int fd);
    DescriptorReader(int fd, qint64 start, qint64 length);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

    bool wantedMoreThanThere() const { return m_readPastEnd; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int m_fd = -1;
    qint64 m_start = 0;
    qint64 m_size = 0;
    bool m_readPastEnd = false;
    bool m_failed = false;
};

} // namespace vk
