// SPDX-License-Identifier: MIT
#include "platform/JpegDcScans.h"

#include "platform/ContentBytes.h"
#include "platform/DcCoefficientArrays.h"
#include "platform/JpegHeader.h"

#include <array>
#include <cstring>

namespace vk {

namespace {

// Copies a progressive JPEG without the scans a 1/8 decode can do without, in one pass over its
// segments. The frame header settles which components keep their AC scans, so it has to come
// before the first scan. Each scan's header is then checked and its precision recorded, even when
// the scan is left out, and at EOI those records decide whether the copy may be used. Output goes
// to a buffer of fixed size, and running out of room is remembered until the end and turns the
// outcome to Unsuitable. The overload that takes no buffer supplies one and returns a stream that
// owns it.
constexpr int Soi = 0xD8;
constexpr int Eoi = 0xD9;
constexpr int Sos = 0xDA;
constexpr int ProgressiveHuffmanSof = 0xC2;
constexpr int App0 = 0xE0;
constexpr int App14 = 0xEE;
constexpr int Comment = 0xFE;
constexpr int MaxComponents = 3;
constexpr int LastCoefficient = 63;
constexpr int MaxSuccessiveBit = 13;
// libjpeg smooths the blocks of a progressive picture while any of these first AC
// coefficients of any component is not yet known to its last bit.
constexpr int SmoothedCoefficients = 9;

// What the walk remembers of one frame component. `bits` is indexed by coefficient number, so
// slots 1 to 9 are the ones that count and slot 0, the DC coefficient, is not consulted.
struct Component {
    int id = -1;
    bool keepsAc = false;
    // The bit position each of the first AC coefficients was last refined to, -1 for never.
    std::array<int, SmoothedCoefficients + 1> bits{};
};

bool isRestart(int marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Segments that do not change the decoded pixels: comments and application data but for APP0
// (JFIF) and APP14 (Adobe), from which libjpeg takes the colour space.
bool isMetadata(int marker)
{
    return marker == Comment || (marker > App0 && marker <= 0xEF && marker != App14);
}

// Serves for one run: position counts and component records are not reset. It refers to the input
// and output buffers without owning them, so both must outlive the walk.
class DcScanWalk {
public:
    DcScanWalk(QByteArrayView data, char* into, qsizetype capacity)
        : m_bytes(reinterpret_cast<const uchar*>(data.data())), m_size(data.size()), m_out(into), m_capacity(capacity)
    {
    }

    JpegDcScans run()
    {
        JpegDcScans result;
        result.outcome = walk();
        // A copy that did not fit has gaps, so this overrides whatever the walk returned.
        if (m_overflow)
            result.outcome = JpegDcScans::Outcome::Unsuitable;
        // fromRawData does not copy: the stream is valid only as long as the caller's buffer.
        if (result.outcome == JpegDcScans::Outcome::Filtered)
            result.stream = QByteArray::fromRawData(m_out, m_written);
        return result;
    }

private:
    using Outcome = JpegDcScans::Outcome;

    Outcome walk()
    {
        if (m_size < 2 || m_bytes[0] != 0xFF || m_bytes[1] != Soi)
            return Outcome::Damaged;
        append(m_bytes, 2);
        qsizetype pos = 2;
        for (;;) {
            if (pos >= m_size || m_bytes[pos] != 0xFF)
                return Outcome::Damaged;
            while (pos < m_size && m_bytes[pos] == 0xFF) // fill bytes may pad before a marker
                ++pos;
            if (pos >= m_size)
                return Outcome::Damaged;
            const int marker = m_bytes[pos++];
            // The walk stops here, so bytes after the EOI are neither read nor copied. finish()
            // writes the closing marker itself.
            if (marker == Eoi)
                return finish();
            if (marker == 0x01 || isRestart(marker))
                continue; // stand-alone markers carry no length
            // Fewer than two bytes left would make the length read below run past the data.
            if (marker == Soi || marker == 0x00 || m_size - pos < 2)
                return Outcome::Damaged;
            const qsizetype length = be16(m_bytes + pos);
            // The length counts its own two bytes, so 2 means an empty segment. Comparing with the
            // bytes left keeps the whole segment inside the data.
            if (length < 2 || length > m_size - pos)
                return Outcome::Damaged;
            const uchar* segment = m_bytes + pos;
            pos += length;
            Outcome outcome = Outcome::Filtered;
            if (isJpegFrameMarker(marker)) {
                outcome = readFrame(marker, segment + 2, length - 2);
                appendSegment(marker, segment, length);
            } else if (marker == Sos) {
                // The end of the data is looked for before deciding on the scan, so a file cut off
                // inside a scan is Damaged even if that scan would have been left out.
                const qsizetype dataEnd = entropyDataEnd(pos);
                if (dataEnd < 0)
                    return Outcome::Damaged;
                bool keep = false;
                outcome = readScan(segment + 2, length - 2, keep);
                if (keep) {
                    appendSegment(marker, segment, length);
                    append(m_bytes + pos, dataEnd - pos);
                }
                // This is the 0xFF that begins the next marker, which the top of the loop expects.
                pos = dataEnd;
            } else if (!isMetadata(marker)) {
                appendSegment(marker, segment, length);
            }
            if (outcome != Outcome::Filtered)
                return outcome;
        }
    }

    Outcome readFrame(int marker, const uchar* body, qsizetype length)
    {
        // A component count above zero means a frame header was already read, so a second one is
        // refused.
        if (marker != ProgressiveHuffmanSof || m_components > 0)
            return Outcome::Unsuitable;
        if (length < 6)
            return Outcome::Damaged;
        const int count = body[5];
        if (body[0] != 8 || count < 1 || count > MaxComponents || count == 2)
            return Outcome::Unsuitable;
        if (length < 6 + 3 * qsizetype(count))
            return Outcome::Damaged;
        std::array<int, MaxComponents> h{};
        std::array<int, MaxComponents> v{};
        int hMax = 1;
        int vMax = 1;
        for (int i = 0; i < count; ++i) {
            const uchar* c = body + 6 + 3 * qsizetype(i);
            h[size_t(i)] = c[1] >> 4;
            v[size_t(i)] = c[1] & 0x0F;
            if (h[size_t(i)] < 1 || h[size_t(i)] > 4 || v[size_t(i)] < 1 || v[size_t(i)] > 4)
                return Outcome::Unsuitable;
            // The loop below compares each component with the largest factors of the whole frame,
            // so these must be complete first. For 4:2:0 the factor bytes 0x22, 0x11, 0x11 give 2
            // for both maxima.
            hMax = qMax(hMax, h[size_t(i)]);
            vMax = qMax(vMax, v[size_t(i)]);
            m_component[size_t(i)].id = c[0];
            m_component[size_t(i)].bits.fill(-1);
        }
        // libjpeg gives a component subsampled in both directions a larger inverse DCT instead
        // of upsampling it, and that reads its AC coefficients.
        for (int i = 0; i < count; ++i)
            m_component[size_t(i)].keepsAc = eighthScaledDctSize(h[size_t(i)], v[size_t(i)], hMax, vMax) > 1;
        // Set only once all checks have passed, because readScan and finish take a nonzero count
        // to mean that a frame is known.
        m_components = count;
        return Outcome::Filtered;
    }

    // Refuses what libjpeg refuses in a scan header of a progressive frame, so that a scan left
    // out cannot make a broken file decode.
    Outcome readScan(const uchar* body, qsizetype length, bool& keep)
    {
        if (m_components == 0)
            return Outcome::Unsuitable;
        if (length < 1)
            return Outcome::Damaged;
        const int count = body[0];
        // The body is a count, two bytes for each component and three closing bytes: 10 bytes for
        // three components.
        if (count < 1 || count > m_components || length != 1 + 2 * qsizetype(count) + 3)
            return Outcome::Damaged;
        const uchar* spectral = body + 1 + 2 * qsizetype(count);
        const int first = spectral[0];
        const int last = spectral[1];
        const int high = spectral[2] >> 4;
        const int low = spectral[2] & 0x0F;
        // DC and AC coefficients may not share a scan, and an AC scan has one component. A
        // refinement lowers the bit position by exactly one: the byte 0x21 (high 2, low 1) passes,
        // 0x20 does not.
        if (first > last || last > LastCoefficient || (first == 0 && last != 0) || (first > 0 && count != 1)
            || low > MaxSuccessiveBit || (high != 0 && low != high - 1))
            return Outcome::Damaged;
        // DC scans are kept for every component, AC scans only for a component whose larger
        // inverse DCT reads them.
        keep = first == 0;
        for (int s = 0; s < count; ++s) {
            Component* component = componentWithId(body[1 + 2 * s]);
            if (!component)
                return Outcome::Damaged;
            keep = keep || component->keepsAc;
            // A scan of coefficients 1 to 5 with low 2 sets slots 1 to 5 to 2; a later one of 1 to
            // 63 with low 1 sets slots 1 to 9 to 1. For a DC scan the range is empty.
            for (int k = qMax(first, 1); k <= qMin(last, SmoothedCoefficients); ++k)
                component->bits[size_t(k)] = low;
        }
        if (first == 0)
            ++m_dcScans;
        return Outcome::Filtered;
    }

    Outcome finish()
    {
        if (m_components == 0 || m_dcScans == 0)
            return Outcome::Unsuitable;
        for (int i = 0; i < m_components; ++i) {
            const Component& component = m_component[size_t(i)];
            for (int k = 1; k <= SmoothedCoefficients; ++k) {
                // Both -1 (never sent) and a positive value (low bits still missing) fail here.
                if (component.bits[size_t(k)] != 0)
                    return Outcome::Unsuitable;
            }
        }
        static constexpr uchar End[] = {0xFF, Eoi};
        append(End, 2);
        return Outcome::Filtered;
    }

    // Where the entropy-coded data from `pos` ends: at the first marker that is neither a
    // stuffed 0xFF nor a restart marker; -1 when the data ends first.
    qsizetype entropyDataEnd(qsizetype pos) const
    {
        while (pos < m_size) {
            const void* found = std::memchr(m_bytes + pos, 0xFF, size_t(m_size - pos));
            if (!found)
                return -1;
            const qsizetype at = static_cast<const uchar*>(found) - m_bytes;
            qsizetype next = at + 1;
            // A run of 0xFF is treated as one. In FF 00 12 FF FF DA the stuffed pair is passed
            // over and index 3 is returned, the first byte of the run, so that the walk skips the
            // fill bytes itself.
            while (next < m_size && m_bytes[next] == 0xFF)
                ++next;
            if (next >= m_size)
                return -1;
            if (m_bytes[next] != 0x00 && !isRestart(m_bytes[next]))
                return at;
            pos = next + 1;
        }
        return -1;
    }

    Component* componentWithId(int id)
    {
        for (int i = 0; i < m_components; ++i) {
            if (m_component[size_t(i)].id == id)
                return &m_component[size_t(i)];
        }
        return nullptr;
    }

    void append(const uchar* bytes, qsizetype n)
    {
        // Comparing with the room left avoids a sum that could overflow. Once a piece has been
        // refused, later ones are too, even if they would fit, so nothing is written after a gap.
        if (m_overflow || n > m_capacity - m_written) {
            m_overflow = true;
            return;
        }
        std::memcpy(m_out + m_written, bytes, size_t(n));
        m_written += n;
    }

    // The marker and its segment, length bytes included.
    void appendSegment(int marker, const uchar* segment, qsizetype length)
    {
        // `segment` begins with the length bytes, so only these two are missing. Fill bytes before
        // the marker are not carried over.
        const uchar code[] = {0xFF, uchar(marker)};
        append(code, 2);
        append(segment, length);
    }

    const uchar* m_bytes;
    qsizetype m_size;
    char* m_out;
    qsizetype m_capacity;
    qsizetype m_written = 0;
    bool m_overflow = false;
    std::array<Component, MaxComponents> m_component{};
    int m_components = 0;
    int m_dcScans = 0;
};

} // namespace

JpegDcScans filterJpegDcScans(QByteArrayView data)
{
    QByteArray out(filteredCapacity(data.size()), Qt::Uninitialized);
    JpegDcScans scans = filterJpegDcScans(data, out.data(), out.size());
    if (scans.outcome == JpegDcScans::Outcome::Filtered) {
        // Until here the stream only points into `out`. Its size is taken first, then assigning
        // `out` makes it share ownership, so the bytes survive the return.
        out.truncate(scans.stream.size());
        scans.stream = out;
    }
    return scans;
}

JpegDcScans filterJpegDcScans(QByteArrayView data, char* into, qsizetype capacity)
{
    return DcScanWalk(data, into, capacity).run();
}

} // namespace vk
