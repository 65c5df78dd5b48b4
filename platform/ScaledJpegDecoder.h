// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

namespace vk {

// Decodes the JPEG `device` holds with libjpeg at the scale Qt's reader would choose (the
// smallest n/8 that covers `pixels`) and brings it to exactly `pixels`, as Qt's reader given that
// scaled size does, but on the calling thread and without holding the scaled-down picture where
// that is large: its rows go one at a time through a buffer each thread keeps into the averaging
// (RowShrinker). Smaller ones are decoded into a picture each thread keeps for the next one of
// the same size, and scaled by Qt on this thread. Turns nothing.
class ScaledJpegDecoder {
public:
    enum class Outcome { Decoded, Failed, NotHandled };

    // NotHandled: colour spaces other than grey, YCbCr and RGB (CMYK), left to Qt's reader; the
    // device has been read from then. Failed: corrupt data. Data that ends early is decoded as
    // libjpeg does (grey to the end), which the device notes as a read past its end.
    static Outcome decode(QIODevice& device, QSize pixels, QImage& out);

    // Whether a decode at `pixels` from a picture of `size` goes a row at a time, holding no
    // scaled-down picture.
    static bool streamsRows(QSize size, QSize pixels);
    // The size libjpeg decodes `size` at to cover `pixels`, as Qt's reader asks for it.
    static QSize decodedSize(QSize size, QSize pixels);
};

} // namespace vk
