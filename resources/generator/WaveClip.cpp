// SPDX-License-Identifier: MIT
#include "WaveClip.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vk {

namespace {

// Holds a clip's life from zeroed buffer to file: callers fill the samples, normalise and fade
// reshape them in place, and toWav encodes a 44-byte header plus 16-bit samples for save to write.
// The two append helpers put the low byte first on any host, as RIFF requires.
void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

int WaveClip::samplesForMilliseconds(int milliseconds)
{
    // Integer arithmetic, so that e.g. 511 ms gives 11267.55 -> 11268 without float doubt.
    return int((qint64(milliseconds) * kSampleRate + 500) / 1000);
}

// A negative count gives an empty clip instead of wrapping to a huge size_t.
WaveClip::WaveClip(int sampleCount)
    : m_samples(size_t(std::max(0, sampleCount)), 0.0)
{
}

void WaveClip::fade(double inSeconds, double outSeconds)
{
    const int count = sampleCount();
    const int fadeIn = std::min(count, int(std::lround(inSeconds * kSampleRate)));
    const int fadeOut = std::min(count, int(std::lround(outSeconds * kSampleRate)));
    // The factor is 0 at i = 0, silencing the first sample; a zero-length ramp skips the loop and
    // so never divides by zero. Ramps that overlap in a short clip multiply.
    for (int i = 0; i < fadeIn; ++i)
        m_samples[size_t(i)] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn);
    for (int i = 0; i < fadeOut; ++i)
        m_samples[size_t(count - 1 - i)] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut);
}

void WaveClip::normalise(double peak)
{
    double loudest = 0.0;
    for (double sample : m_samples)
        loudest = std::max(loudest, std::abs(sample));
    // A silent or empty clip has no peak to divide by, so it stays as it is.
    if (loudest <= 0.0)
        return;
    for (double &sample : m_samples)
        sample *= peak / loudest;
}

QByteArray WaveClip::toWav() const
{
    const quint32 dataBytes = quint32(m_samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    appendLe32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    appendLe32(out, 16);
    appendLe16(out, 1); // PCM
    appendLe16(out, 1); // mono
    appendLe32(out, kSampleRate);
    appendLe32(out, kSampleRate * 2); // bytes per second
    appendLe16(out, 2); // bytes per frame
    appendLe16(out, 16); // bits per sample
    out.append("data");
    appendLe32(out, dataBytes);
    for (double sample : m_samples) {
        // Without the clamp, a sample above full scale would wrap to the opposite sign in 16 bits.
        const double clamped = std::clamp(sample, -1.0, 1.0);
        appendLe16(out, quint16(qint16(std::lround(clamped * 32767.0))));
    }
    return out;
}

bool WaveClip::save(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = toWav();
    return file.write(bytes) == bytes.size();
}

} // namespace vk
