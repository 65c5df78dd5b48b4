// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <optional>

namespace vk {

// What a player needs of a RIFF WAVE file holding PCM samples: their format and where the
// samples are in the file's bytes.
struct WaveData {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed, little-endian)
    qsizetype dataOffset = 0;
    qsizetype dataLength = 0; // whole frames only

    friend bool operator==(const WaveData&, const WaveData&) = default;
};

// Reads the "fmt " and "data" chunks of a RIFF WAVE file. Gives nothing when the bytes are not
// a playable 8- or 16-bit PCM wave: the RIFF or WAVE tag is wrong, the "fmt " chunk is missing
// or shorter than 16 bytes, its format is not PCM, the channel count or rate is 0, or there is
// no "data" chunk with at least one whole frame. Chunks of odd size are followed by a pad byte.
// A "data" chunk that claims more bytes than the file holds is clipped to what is there, and
// its length to whole frames.
std::optional<WaveData> readWaveData(QByteArrayView wave);

} // namespace vk
