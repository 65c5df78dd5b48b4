// SPDX-License-Identifier: MIT
#include "platform/WaveData.h"

#include <QtEndian>
#include <limits>

namespace vk {

namespace {
// Finds the format and the sample bytes of a PCM wave by walking its chunks once, without copying
// samples. The declared size of a chunk decides where the next one starts, whatever its tag. Once
// both chunks are found, the sample length is trimmed to whole frames.
constexpr qsizetype RiffHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr quint32 FmtMinimumSize = 16;
constexpr quint16 FormatPcm = 1;

quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }
} // namespace

std::optional<WaveData> readWaveData(QByteArrayView wave)
{
    if (wave.size() < RiffHeaderSize || wave.first(4) != "RIFF" || wave.sliced(8, 4) != "WAVE")
        return std::nullopt;

    WaveData result;
    bool haveFormat = false;
    bool haveData = false;
    const char* bytes = wave.data();
    // The two chunks may come in either order; the first of each counts and later duplicates have
    // no effect.
    for (qsizetype pos = RiffHeaderSize; pos + ChunkHeaderSize <= wave.size() && !(haveFormat && haveData);) {
        const QByteArrayView id = wave.sliced(pos, 4);
        const quint32 size = u32(bytes + pos + 4);
        const qsizetype body = pos + ChunkHeaderSize;
        // body is at most wave.size() here, so the remainder is never negative.
        const qsizetype present = qMin<qsizetype>(size, wave.size() - body);
        if (id == "fmt " && !haveFormat) {
            if (size < FmtMinimumSize || present < FmtMinimumSize)
                return std::nullopt;
            const char* f = bytes + body;
            if (u16(f) != FormatPcm)
                return std::nullopt;
            result.channels = u16(f + 2);
            // Rates past the int range become its maximum instead of wrapping to a negative value.
            result.sampleRate = int(qMin<quint32>(u32(f + 4), quint32(std::numeric_limits<int>::max())));
            result.bitsPerSample = u16(f + 14);
            if (result.channels == 0 || result.sampleRate == 0
                || (result.bitsPerSample != 8 && result.bitsPerSample != 16))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            result.dataOffset = body;
            result.dataLength = present;
            haveData = true;
        }
        // Size 5 with body at 20 leads to 20 + 5 + 1 = 26.
        pos = body + qsizetype(size) + qsizetype(size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    // 16-bit stereo gives 2 * 2 = 4, so 1003 bytes become 1000.
    const qsizetype frameSize = qsizetype(result.channels) * (result.bitsPerSample / 8);
    result.dataLength -= result.dataLength % frameSize;
    if (result.dataLength == 0)
        return std::nullopt;
    return result;
}

} // namespace vk
