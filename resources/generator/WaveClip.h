// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vk {

// A mono clip of floating-point samples, stored as 16-bit PCM RIFF WAVE.
class WaveClip
{
public:
    static constexpr int kSampleRate = 22050;

    // Sample count for a length in milliseconds, rounded to the nearest sample.
    static int samplesForMilliseconds(int milliseconds);

    explicit WaveClip(int sampleCount);

    int sampleCount() const { return int(m_samples.size()); }
    double seconds(int index) const { return double(index) / kSampleRate; }
    double &operator[](int index) { return m_samples[size_t(index)]; }
    double operator[](int index) const { return m_samples[size_t(index)]; }

    // Raised-cosine ramps at both ends, so the clip starts and stops without a click.
    void fade(double inSeconds, double outSeconds);
    // Scales so that the loudest sample reaches peak (0..1 of full scale).
    void normalise(double peak);

    QByteArray toWav() const;
    bool save(const QString &path) const;

private:
    std::vector<double> m_samples;
};

} // namespace vk
