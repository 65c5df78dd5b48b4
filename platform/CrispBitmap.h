// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vk {

// The library's bitmaps and toolbar pictures are small and drawn pixel by pixel. On a screen of
// more device pixels than logical ones, smoothing them up to size would blur every edge, so each
// of their pixels becomes a square of whole device pixels instead: the picture keeps its logical
// size and looks exactly as it does at one device pixel per pixel, only finer.

// The whole number of device pixels a bitmap pixel takes at a pixel ratio: the ratio rounded,
// and at least one.
int wholePixelFactor(qreal devicePixelRatio);

// `bitmap` enlarged by wholePixelFactor(devicePixelRatio) without smoothing and marked with that
// factor as its pixel ratio, so it is drawn at its logical size. At a ratio that rounds to one
// (or for a bitmap that already has a pixel ratio of its own) `bitmap` itself.
QPixmap crispPixmap(const QPixmap& bitmap, qreal devicePixelRatio);

// An icon of `bitmap` that holds its crisp enlargements for pixel ratios up to four, so a button
// finds one made for its screen instead of having the icon smoothed up to size.
QIcon crispIcon(const QPixmap& bitmap);

} // namespace vk
