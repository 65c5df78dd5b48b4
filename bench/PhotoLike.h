// SPDX-License-Identifier: MIT
// Pictures that compress like photos, for the benchmarks that decode them.
#pragma once

#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>

#include <cmath>
#include <numbers>
#include <vector>

namespace vk::bench {

// Soft colour fields that differ per picture, a wavy mid-frequency texture and per-pixel
// grain: enough detail that the encoder cannot shrink it far below a real photo's size.
inline QImage photoLike(QSize size, int seed)
{
    const int w = size.width();
    const int h = size.height();
    constexpr double Tau = 2 * std::numbers::pi;
    const double phase = seed * 0.9;
    const auto columns = static_cast<size_t>(w);
    const auto rows = static_cast<size_t>(h);
    std::vector<double> redX(columns), greenX(columns), blueX(columns);
    std::vector<double> redY(rows), greenY(rows), blueY(rows);
    for (int x = 0; x < w; ++x) {
        const double fx = double(x) / w;
        redX[size_t(x)] = 70 * std::sin(Tau * 0.8 * fx + phase);
        greenX[size_t(x)] = std::cos(Tau * 1.3 * fx + phase * 0.5);
        blueX[size_t(x)] = 60 * fx;
    }
    for (int y = 0; y < h; ++y) {
        const double fy = double(y) / h;
        redY[size_t(y)] = 40 * std::cos(Tau * 0.6 * fy + phase);
        greenY[size_t(y)] = 80 * std::sin(Tau * 0.9 * fy + 1.0);
        blueY[size_t(y)] = 50 * std::sin(Tau * 1.7 * fy + phase);
    }
    // The texture: one wave along x whose phase drifts with y, read from a table.
    const int period = 96;
    std::vector<int> wave(size_t(w + 2 * period));
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = int(std::lround(14 * std::sin(Tau * double(i) / period)));
    const auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };

    QImage image(size, QImage::Format_RGB32);
    quint32 state = quint32(seed) * 2654435761u + 12345u;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int shift = int(std::lround(period * (1 + std::sin(Tau * 3.0 * y / h + phase)))) % (2 * period);
        for (int x = 0; x < w; ++x) {
            // xorshift32: cheap grain, different per picture and per pixel.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int grainR = int(state & 0xF) - 8;
            const int grainG = int((state >> 8) & 0xF) - 8;
            const int grainB = int((state >> 16) & 0xF) - 8;
            const int waveIndex = x + shift;
            const int texture = wave[size_t(waveIndex)];
            const int r = int(130 + redX[size_t(x)] + redY[size_t(y)]) + texture;
            const int g = int(120 + greenX[size_t(x)] * greenY[size_t(y)]) + texture / 2;
            const int b = int(90 + blueX[size_t(x)] + blueY[size_t(y)]) - texture / 2;
            line[x] = qRgb(clamp(r + grainR), clamp(g + grainG), clamp(b + grainB));
        }
    }
    return image;
}

// Writes photoLike(size, seed) to `path` in `format` ("jpeg", "bmp"); quality and progressive
// scans apply to JPEG. False when the writer fails.
inline bool writePhotoLike(const QString& path, const char* format, QSize size, int seed, int quality,
                           bool progressive = false)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(photoLike(size, seed));
}

} // namespace vk::bench
