// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QWidget>

namespace vk {

// A rectangle drawn behind other parts (the owner stacks it with lower()); the mouse
// passes through it to whatever lies underneath.
class Shape : public TwipsGeometry<QWidget> {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    void setBorderColor(quint32 colour);
    quint32 BorderColor() const { return m_borderColor; }
    // The border lies inside the rectangle; 0 draws none.
    void setBorderWidth(int pixels);
    int BorderWidth() const { return m_borderWidth; }
    void setFillColor(quint32 colour);
    quint32 FillColor() const { return m_fillColor; }
    // Unfilled, the inside shows what lies behind the shape.
    void setFillSolid(bool solid);
    bool FillSolid() const { return m_fillSolid; }


protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 m_borderColor = 0x80000008;
    int m_borderWidth = 1;
    quint32 m_fillColor = 0;
    bool m_fillSolid = false;
};

} // namespace vk
