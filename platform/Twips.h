// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>
#include <cmath>

namespace vk {

// Positions and sizes of the parts are twips: 1440 per inch, 15 per logical pixel.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }
inline int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsToPixels(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Moves and sizes a widget given in twips relative to its parent.
inline void moveTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left, top, width, height));
}

// The widget's geometry in twips relative to its parent.
inline QRect twipsGeometry(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return QRect(pixelsToTwips(g.x()), pixelsToTwips(g.y()), pixelsToTwips(g.width()), pixelsToTwips(g.height()));
}

// The twips geometry every part offers: place and size relative to its parent.
template <typename Widget>
class TwipsGeometry : public Widget {
public:
    using Widget::Widget;
    void Move(int left, int top, int width, int height) { moveTwips(this, left, top, width, height); }
    int Left() const { return twipsGeometry(this).x(); }
    int Top() const { return twipsGeometry(this).y(); }
    int Width() const { return twipsGeometry(this).width(); }
    int Height() const { return twipsGeometry(this).height(); }
};

} // namespace vk
