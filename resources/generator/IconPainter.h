// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>

class QPainter;

namespace vk {

// Draws the control's small pictures in full colour at their final sizes; the caller reduces
// them to the stored colour depth.
class IconPainter
{
public:
    // The toolbar pictures' background, which the control treats as transparent.
    static QColor maskColour() { return QColor(0xc0, 0xc0, 0xc0); }

    static QImage previousPageArrow(); // 16x16, grey triangle pointing up
    static QImage nextPageArrow(); // 16x16, grey triangle pointing down
    static QImage emptyBasket(); // 50x50 shopping cart
    static QImage fullBasket(); // 50x50 shopping cart holding items
    static QImage toolbox(); // 16x15 window with a grid and a pencil

    static QImage magnifier(); // 16x16 on the mask colour
    static QImage sounds(); // 16x16 on the mask colour
    static QImage slideshow(); // 16x16 on the mask colour

private:
    static QImage arrow(bool pointsUp);
    static QImage basket(bool holdsItems);
    static void drawBasketItems(QPainter &painter);
    static QImage canvas(int width, int height, const QColor &background);
};

} // namespace vk
