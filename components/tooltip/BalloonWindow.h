// SPDX-License-Identifier: MIT
#pragma once

#include "components/tooltip/BalloonLayout.h"

#include <QBitmap>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QWidget>

namespace vk {

// What the balloon shows and in which colours and fonts.
struct BalloonContent {
    QString title;
    QString text;
    QFont titleFont;
    QFont textFont;
    QColor back;
    QColor fore;
    bool balloon = true;
};

// The frameless tool-tip window that draws one balloon or rectangle. It takes no input, so the
// pointer passing over it still counts as over the window beneath it.
class BalloonWindow : public QWidget {
    Q_OBJECT
public:
    explicit BalloonWindow(QWidget* owner);

    // Takes the content and the layout and moves and sizes the window to the layout.
    void setBalloon(const BalloonContent& content, const BalloonLayout& layout);
    const BalloonContent& content() const { return m_content; }
    const BalloonLayout& balloonLayout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The balloon's edge: the rounded body and its tail, or the plain rectangle.
    QPainterPath outline() const;
    // The pixels the outline and its line cover, the window's shape.
    QBitmap shapeMask() const;

    BalloonContent m_content;
    BalloonLayout m_layout;
};

} // namespace vk
