// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace vk {

// Fixed colour tables for the indexed pictures, so that the exact drawing colours (and the
// #C0C0C0 mask colour) survive the conversion unchanged.
class Palettes
{
public:
    // The sixteen colours of 4-bit pictures: black, the six half-bright primaries and mixes,
    // #C0C0C0, #808080, the six full-bright ones and white.
    static QList<QRgb> sixteenColours();
    // Those sixteen colours, a 6x6x6 colour cube and a grey ramp: 256 entries.
    static QList<QRgb> twoHundredFiftySixColours();
    // Nearest-colour mapping without dithering, which would scatter stray dots over small pictures.
    static QImage toIndexed(const QImage &image, const QList<QRgb> &colours);
};

} // namespace vk
