// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace vk {

// Decodes JPEG data at the smallest of libjpeg's scales (n/8) that still covers `atLeast`, into
// a 32-bit image, for small pictures taken out of larger files. Unlike Qt's reader it fails on
// anything libjpeg only warns about (data that ends early, corrupt entropy data, a marker where
// data should be): such pictures come out partly grey, and a thumbnail that does is not used.
// `declared` is the size the caller read from the frame header; other data is refused. A decode
// cancelled on its thread (DecodeCancellation) stops within a row of blocks and gives a null image.
QImage decodeJpegStrictly(const QByteArray& data, QSize declared, QSize atLeast);

// The same at 1/8, libjpeg's smallest scale, with libjpeg's smoothing of blocks off (it guesses
// missing coefficients from the neighbouring blocks' and, when no AC coefficient was sent, moves
// the DC ones) and a grey picture as Format_Grayscale8, as Qt's reader makes it: for the stream
// filterJpegDcScans makes, which is that smoothing's only case. The components decoded at a
// pixel a block keep their DC coefficients alone (DcCoefficientArrays), not the whole picture's.
QImage decodeJpegEighthStrictly(const QByteArray& data, QSize declared);
// The same with the chroma of 4:2:0 kept as 25 coefficients a block from `keptTwoPointFrom`
// bytes of libjpeg's arrays instead of KeptTwoPointFromBytes: for tests that compare both.
QImage decodeJpegEighthStrictly(const QByteArray& data, QSize declared, long long keptTwoPointFrom);

} // namespace vk
