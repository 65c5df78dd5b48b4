// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

namespace vk {

// Distances of the balloon's drawing, in logical pixels.
namespace BalloonMetrics {
inline constexpr int Padding = 8;     // between the body's edge and its text
inline constexpr int Spacing = 4;     // between the title and the text
inline constexpr int Radius = 8;      // of the balloon's rounded corners
inline constexpr int TailHeight = 16; // from the body's edge to the point it belongs to
inline constexpr int TailWidth = 14;  // of the tail where it meets the body
} // namespace BalloonMetrics

// What the balloon has to hold and where: the sizes of its wrapped title and text (an empty
// size for none), the point it belongs to and the screen area it must stay inside (both in
// global coordinates), and whether it is a balloon with a tail or a plain rectangle.
struct BalloonLayoutInput {
    QSize titleSize;
    QSize textSize;
    QPoint anchor;
    QRect screen;
    bool balloon = true;
};

// Where everything goes. `window` is the window's global geometry; the rest is in the window's
// own coordinates. The tail is three points, the two where it meets the body and then its tip,
// and is empty for a plain rectangle.
struct BalloonLayout {
    QRect window;
    QRect body;
    QPolygon tail;
    QRect titleRect;
    QRect textRect;
    bool below = false; // the body lies below the point it belongs to
};

// Places the body above the anchor, or below it when there is not room above, moved sideways
// and up or down as needed to stay inside the screen; the tail's tip stays on the anchor (kept
// inside the screen). A plain rectangle sits where the balloon's body would.
BalloonLayout layoutBalloon(const BalloonLayoutInput& input);

} // namespace vk
