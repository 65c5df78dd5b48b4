// SPDX-License-Identifier: MIT
#include "platform/Shape.h"

#include "platform/ColourValue.h"
#include "platform/Twips.h"

#include <QPainter>
#include <cmath>

namespace vk {

Shape::Shape(QWidget* parent) : TwipsGeometry(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setBorderColor(quint32 colour)
{
    m_borderColor = colour;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    // Negative widths are stored as 0, which draws no border. The value kept is unscaled;
    // paintEvent applies the layout's scale.
    m_borderWidth = qMax(0, pixels);
    update();
}

void Shape::setFillColor(quint32 colour)
{
    m_fillColor = colour;
    update();
}

void Shape::setFillSolid(bool solid)
{
    m_fillSolid = solid;
    update();
}


void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    // The border follows the layout's scale, never thinner than a pixel.
    const int scaled = m_borderWidth > 0 ? qMax(1, int(std::lround(m_borderWidth * layoutScale(this)))) : 0;
    // Caps the border at half the shorter side plus one, so opposite bands meet and cover a small
    // shape without running past its far edge. For a 10 x 4 shape and a border of 5 the result is
    // 3: rows 0 to 2 and 1 to 3.
    const int border = qMin(scaled, qMin(all.width(), all.height()) / 2 + 1);
    if (m_fillSolid)
        painter.fillRect(all.adjusted(border, border, -border, -border), colourFromValue(m_fillColor, palette()));
    // With no border the fill above was inset by 0 and already covers the whole rectangle.
    if (border <= 0)
        return;
    // Four filled bands rather than a wide pen, so the border stays whole pixels inside.
    const QColor colour = colourFromValue(m_borderColor, palette());
    painter.fillRect(QRect(all.left(), all.top(), all.width(), border), colour);
    // QRect::bottom() is the last row inside, hence the + 1: at height 20 and border 3 the band
    // starts at row 17 and ends at 19.
    painter.fillRect(QRect(all.left(), all.bottom() - border + 1, all.width(), border), colour);
    painter.fillRect(QRect(all.left(), all.top(), border, all.height()), colour);
    painter.fillRect(QRect(all.right() - border + 1, all.top(), border, all.height()), colour);
}

} // namespace vk
