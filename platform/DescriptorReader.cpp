// SPDX-License-Identifier: MIT
#include "platform/DescriptorReader.h"

#include "platform/DecodeCancellation.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

// Presents a descriptor, or a byte range of it, as a read-only random-access device. The
// constructors fix the size (0 if fstat fails) and open unbuffered, and readData() turns pos()
// into an offset for pread. Cancellation and read errors set m_failed, reads at the end set
// m_readPastEnd, and both stay set for the caller to check afterwards.
DescriptorReader::DescriptorReader(int fd) : m_fd(fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        m_size = st.st_size;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

DescriptorReader::DescriptorReader(int fd, qint64 start, qint64 length)
    : m_fd(fd), m_start(qMax<qint64>(start, 0)), m_size(qMax<qint64>(length, 0))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 DescriptorReader::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    if (DecodeCancellation::requested()) {
        m_failed = true;
        return -1;
    }
    const qint64 at = pos();
    if (at >= m_size) {
        m_readPastEnd = true;
        return 0;
    }
    // A request crossing the end is only cut short: with 100 bytes, 20 wanted at 90 give 10, and
    // the next call at 100 sets m_readPastEnd.
    const qint64 wanted = qMin(maxSize, m_size - at);
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::pread(m_fd, data + done, size_t(wanted - done), off_t(m_start + at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_failed = true;
            return done > 0 ? done : -1;
        }
        if (n == 0) { // the file shrank since it was opened
            m_readPastEnd = true;
            break;
        }
        done += n;
    }
    return done;
}

} // namespace vk
