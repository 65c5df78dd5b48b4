// SPDX-License-Identifier: MIT
#include "Palettes.h"

#include <cstring>

namespace vk {

QList<QRgb> Palettes::sixteenColours()
{
    return {qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
            qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
            qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
            qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff)};
}

QList<QRgb> Palettes::twoHundredFiftySixColours()
{
    QList<QRgb> colours = sixteenColours();
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b)
                colours.append(qRgb(r * 51, g * 51, b * 51));
        }
    }
    // 24 greys between the cube's grey steps, for smooth anti-aliased edges.
    for (int i = 0; colours.size() < 256; ++i) {
        const int level = 8 + i * 10;
        colours.append(qRgb(level, level, level));
    }
    return colours;
}

QImage Palettes::toIndexed(const QImage &image, const QList<QRgb> &colours)
{
    QImage indexed = image.convertToFormat(QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
    // The BMP writer copies whole scan lines, padding included; cleared padding keeps the
    // files the same from run to run.
    for (int y = 0; y < indexed.height(); ++y)
        std::memset(indexed.scanLine(y) + indexed.width(), 0, size_t(indexed.bytesPerLine() - indexed.width()));
    return indexed;
}

} // namespace vk
