// SPDX-License-Identifier: MIT
#include "components/tooltip/BalloonWindow.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace vk {

// Draws one tool tip from a content and a layout that setBalloon stores together. Painting takes
// positions, fonts and colours from those two and measures nothing itself, so a changed text or
// colour needs another setBalloon call with a layout that fits it.
BalloonWindow::BalloonWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                         | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("BalloonWindow"));
    // The corners and the area beside the tail are left clear.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void BalloonWindow::setBalloon(const BalloonContent& content, const BalloonLayout& layout)
{
    m_content = content;
    m_layout = layout;
    setGeometry(layout.window);
    // Without a compositing manager the X server shows a window's transparent pixels black, so
    // the window is cut to its shape as well: the pixels outside the outline are not part of it
    // on any desktop. With a compositor the cut leaves the outline's softened outer edge off.
    setMask(shapeMask());
    update();
}

QPainterPath BalloonWindow::outline() const
{
    // A 1-pixel line through pixel centres covers whole pixels along the straight edges.
    const QRectF body = QRectF(m_layout.body).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    if (m_content.balloon) {
        outline.addRoundedRect(body, BalloonMetrics::Radius, BalloonMetrics::Radius);
        if (m_layout.tail.size() == 3) {
            QPainterPath tail;
            tail.addPolygon(QPolygonF(m_layout.tail).translated(0.5, 0.5));
            tail.closeSubpath();
            outline = outline.united(tail);
        }
    } else {
        outline.addRect(body);
    }
    return outline;
}

QBitmap BalloonWindow::shapeMask() const
{
    QBitmap mask(m_layout.window.size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    // The outline with its line, as the painting covers it, pixel for pixel.
    painter.setPen(QPen(Qt::color1, 1));
    painter.setBrush(Qt::color1);
    painter.drawPath(outline());
    painter.end();
    return mask;
}

void BalloonWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_content.balloon)
        painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = this->outline();
    painter.setPen(QPen(m_content.fore, 1));
    painter.setBrush(m_content.back);
    painter.drawPath(outline);

    painter.setPen(m_content.fore);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (!m_layout.titleRect.isEmpty()) {
        painter.setFont(m_content.titleFont);
        painter.drawText(m_layout.titleRect, flags, m_content.title);
    }
    if (!m_layout.textRect.isEmpty()) {
        painter.setFont(m_content.textFont);
        painter.drawText(m_layout.textRect, flags, m_content.text);
    }
}

} // namespace vk
