// SPDX-License-Identifier: MIT
#include "components/tooltip/BalloonWindow.h"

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
    // Asked for explicitly because new content in an unchanged geometry would not cause a repaint
    // by itself.
    update();
}

void BalloonWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A 1-pixel line through pixel centres covers whole pixels along the straight edges.
    const QRectF body = QRectF(m_layout.body).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    if (m_content.balloon) {
        painter.setRenderHint(QPainter::Antialiasing);
        outline.addRoundedRect(body, BalloonMetrics::Radius, BalloonMetrics::Radius);
        // A layout without exactly three tail points draws the rounded body alone.
        if (m_layout.tail.size() == 3) {
            QPainterPath tail;
            tail.addPolygon(QPolygonF(m_layout.tail).translated(0.5, 0.5));
            tail.closeSubpath();
            // Uniting the two shapes removes the border where the tail meets the body, so one line
            // runs round both.
            outline = outline.united(tail);
        }
    } else {
        outline.addRect(body);
    }
    painter.setPen(QPen(m_content.fore, 1));
    painter.setBrush(m_content.back);
    painter.drawPath(outline);

    painter.setPen(m_content.fore);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // An empty rectangle means that part is absent, and its font is not set either.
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
