// SPDX-License-Identifier: MIT
#include "platform/GraphicalButton.h"

#include "platform/CrispBitmap.h"
#include "platform/Twips.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace vk {

namespace {

constexpr int FrameWidth = 2;

} // namespace

GraphicalButton::GraphicalButton(QWidget* parent) : TwipsGeometry(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &GraphicalButton::Click);
}

void GraphicalButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}


QSize GraphicalButton::sizeHint() const
{
    const QSize picture = m_picture.isNull() ? QSize(16, 16) : m_picture.deviceIndependentSize().toSize();
    return picture + QSize(2 * FrameWidth + 4, 2 * FrameWidth + 4);
}

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    const QBrush face(Qt::white);
    qDrawWinButton(&painter, rect(), palette(), sunken, &face);
    if (m_picture.isNull())
        return;

    QPixmap shown = m_picture;
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        shown = style()->generatedIconPixmap(QIcon::Disabled, m_picture, &option);
    }
    // Whole device pixels per bitmap pixel, made here so a move to another screen follows; a
    // layout drawn at another scale shrinks that sharp copy to its size.
    const qreal ratio = devicePixelRatioF();
    const double scale = layoutScale(this);
    if (scale == 1.0) {
        shown = crispPixmap(shown, ratio);
    } else {
        const QSize device = (m_picture.deviceIndependentSize() * scale * ratio).toSize();
        shown = crispPixmap(shown, ratio * scale).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
    }
    const QSizeF size = shown.deviceIndependentSize();
    QPoint at(int((width() - size.width()) / 2), int((height() - size.height()) / 2));
    // The picture follows the face down by a pixel, as pressed buttons do.
    if (sunken)
        at += QPoint(1, 1);
    painter.drawPixmap(at, shown);
}

} // namespace vk
