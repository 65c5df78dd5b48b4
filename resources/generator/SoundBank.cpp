// SPDX-License-Identifier: MIT
#include "SoundBank.h"

#include <cmath>
#include <numbers>
#include <random>

namespace vk {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A bell-like note: a few inharmonic partials, each decaying faster the higher it is.
double bell(double t, double frequency, double decay)
{
    if (t < 0.0)
        return 0.0;
    static constexpr double ratios[] = {1.0, 2.0, 3.01, 4.23};
    static constexpr double levels[] = {1.0, 0.35, 0.14, 0.06};
    double value = 0.0;
    for (int i = 0; i < 4; ++i)
        value += levels[i] * std::sin(kTwoPi * frequency * ratios[i] * t) * std::exp(-t * (i + 1) / decay);
    const double attack = std::min(1.0, t / 0.004);
    return value * attack;
}

// Deterministic white noise in [-1, 1).
class Noise
{
public:
    explicit Noise(unsigned seed)
        : m_engine(seed)
    {
    }
    double next() { return double(m_engine()) / 2147483648.0 - 1.0; }

private:
    std::mt19937 m_engine;
};

} // namespace

int SoundBank::lengthMilliseconds(int number)
{
    switch (number) {
    case 101: return 143;
    case 102: return 562;
    case 103: return 511;
    case 104: return 180;
    case 105: return 203;
    case 106: return 122;
    default: return 0;
    }
}

WaveClip SoundBank::clip(int number)
{
    switch (number) {
    case 101: return selectionTick();
    case 102: return dropChime();
    case 103: return removeFall();
    case 104: return softPop();
    case 105: return bookmarkBlip();
    case 106: return pageSwish();
    default: return WaveClip(0);
    }
}

WaveClip SoundBank::selectionTick()
{
    WaveClip clip(WaveClip::samplesForMilliseconds(lengthMilliseconds(101)));
    Noise noise(101);
    double smoothed = 0.0;
    for (int i = 0; i < clip.sampleCount(); ++i) {
        const double t = clip.seconds(i);
        // A short woody knock: two partials with a fast decay and a few ms of softened noise.
        const double tone = (std::sin(kTwoPi * 1750.0 * t) + 0.4 * std::sin(kTwoPi * 3300.0 * t)) * std::exp(-t / 0.012);
        smoothed += 0.35 * (noise.next() - smoothed);
        const double knock = smoothed * std::exp(-t / 0.003);
        clip[i] = tone + 0.8 * knock;
    }
    clip.normalise(0.45);
    clip.fade(0.001, 0.02);
    return clip;
}

WaveClip SoundBank::dropChime()
{
    WaveClip clip(WaveClip::samplesForMilliseconds(lengthMilliseconds(102)));
    for (int i = 0; i < clip.sampleCount(); ++i) {
        const double t = clip.seconds(i);
        // G5 then C6: a rising fourth, like something landing in place.
        clip[i] = bell(t, 783.99, 0.16) + 0.9 * bell(t - 0.11, 1046.5, 0.2);
    }
    clip.normalise(0.5);
    clip.fade(0.002, 0.06);
    return clip;
}

WaveClip SoundBank::removeFall()
{
    WaveClip clip(WaveClip::samplesForMilliseconds(lengthMilliseconds(103)));
    const double duration = double(clip.sampleCount()) / WaveClip::kSampleRate;
    double phase = 0.0;
    for (int i = 0; i < clip.sampleCount(); ++i) {
        const double t = clip.seconds(i);
        // Exponential glide from A5 down two octaves, louder at the start.
        const double frequency = 880.0 * std::pow(0.25, t / duration);
        phase += kTwoPi * frequency / WaveClip::kSampleRate;
        const double envelope = std::min(1.0, t / 0.01) * (1.0 - 0.7 * t / duration);
        clip[i] = envelope * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
    }
    clip.normalise(0.42);
    clip.fade(0.003, 0.08);
    return clip;
}

WaveClip SoundBank::softPop()
{
    WaveClip clip(WaveClip::samplesForMilliseconds(lengthMilliseconds(104)));
    double phase = 0.0;
    for (int i = 0; i < clip.sampleCount(); ++i) {
        const double t = clip.seconds(i);
        // A quick downward pitch drop gives a rounded "pop".
        const double frequency = 520.0 + 700.0 * std::exp(-t / 0.015);
        phase += kTwoPi * frequency / WaveClip::kSampleRate;
        clip[i] = std::sin(phase) * std::exp(-t / 0.045) * std::min(1.0, t / 0.003);
    }
    clip.normalise(0.45);
    clip.fade(0.001, 0.03);
    return clip;
}

WaveClip SoundBank::bookmarkBlip()
{
    WaveClip clip(WaveClip::samplesForMilliseconds(lengthMilliseconds(105)));
    // A short bright note with a little third harmonic for sparkle.
    const auto blip = [](double t, double frequency, double decay) {
        if (t < 0.0)
            return 0.0;
        const double tone = std::sin(kTwoPi * frequency * t) + 0.2 * std::sin(kTwoPi * 3.0 * frequency * t);
        return tone * std::min(1.0, t / 0.004) * std::exp(-t / decay);
    };
    for (int i = 0; i < clip.sampleCount(); ++i) {
        const double t = clip.seconds(i);
        // E6 then A6; the first rings on under the second, so there is no step between them.
        clip[i] = blip(t, 1318.5, 0.04) + blip(t - 0.07, 1760.0, 0.06);
    }
    clip.normalise(0.42);
    clip.fade(0.002, 0.03);
    return clip;
}

WaveClip SoundBank::pageSwish()
{
    WaveClip clip(WaveClip::samplesForMilliseconds(lengthMilliseconds(106)));
    const double duration = double(clip.sampleCount()) / WaveClip::kSampleRate;
    Noise noise(106);
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (int i = 0; i < clip.sampleCount(); ++i) {
        const double t = clip.seconds(i);
        const double progress = t / duration;
        // Noise through a band-pass whose centre sweeps upwards, swelling and dying away.
        const double centre = 700.0 * std::pow(5.0, progress);
        const double w0 = kTwoPi * centre / WaveClip::kSampleRate;
        const double alpha = std::sin(w0) / (2.0 * 1.2);
        const double a0 = 1.0 + alpha;
        const double x0 = noise.next();
        const double y0 = (alpha * x0 - alpha * x2 + 2.0 * std::cos(w0) * y1 - (1.0 - alpha) * y2) / a0;
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        const double swell = std::pow(std::sin(std::numbers::pi * progress), 2.0);
        clip[i] = y0 * swell;
    }
    clip.normalise(0.35);
    clip.fade(0.005, 0.02);
    return clip;
}

} // namespace vk
