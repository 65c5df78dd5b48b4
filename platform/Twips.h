// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace vk {

// Positions and sizes of the parts are twips: 1440 per inch, 15 per logical pixel.
inline constexpr int TwipsPerPixel = 15;

// A widget whose parts follow its size keeps, under this property, the factor its twips are
// multiplied by on the way to pixels; a part without one above it (in its window) counts 1.
inline constexpr const char* LayoutScaleProperty = "vkLayoutScale";
// The twips a part was last placed at, so a change of layout scale places it again exactly.
inline constexpr const char* PlacedTwipsProperty = "vkPlacedTwips";

// The layout scale set on `widget` or on the nearest widget it lies in, within its window;
// invalid where none is.
inline QVariant layoutScaleSetting(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant scale = w->property(LayoutScaleProperty);
        if (scale.isValid() || w->isWindow())
            return scale;
    }
    return {};
}

// The layout scale that `widget`'s own contents are drawn at.
inline double layoutScale(const QWidget* widget)
{
    const QVariant scale = layoutScaleSetting(widget);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

// Whether `widget` lies in one whose layout follows its size (whatever the scale is now).
inline bool followsLayoutScale(const QWidget* widget) { return layoutScaleSetting(widget).isValid(); }

// The scale a widget is placed at: its parent's contents' one.
inline double placementScale(const QWidget* widget)
{
    return widget->isWindow() ? 1.0 : layoutScale(widget->parentWidget());
}

inline int twipsToPixels(double twips, double scale = 1.0) { return int(std::lround(twips * scale / TwipsPerPixel)); }
inline int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }
inline int pixelsToTwips(int pixels, double scale) { return int(std::lround(pixels * TwipsPerPixel / scale)); }

inline QRect twipsToPixels(int left, int top, int width, int height, double scale = 1.0)
{
    return QRect(twipsToPixels(left, scale), twipsToPixels(top, scale), twipsToPixels(width, scale),
                 twipsToPixels(height, scale));
}

// Moves and sizes a widget given in twips relative to its parent.
inline void moveTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setProperty(PlacedTwipsProperty, QRect(left, top, width, height));
    widget->setGeometry(twipsToPixels(left, top, width, height, placementScale(widget)));
}

// The widget's geometry in twips relative to its parent.
inline QRect twipsGeometry(const QWidget* widget)
{
    const QRect g = widget->geometry();
    const double scale = placementScale(widget);
    return QRect(pixelsToTwips(g.x(), scale), pixelsToTwips(g.y(), scale), pixelsToTwips(g.width(), scale),
                 pixelsToTwips(g.height(), scale));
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
