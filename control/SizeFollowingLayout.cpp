// SPDX-License-Identifier: MIT
#include "control/SizeFollowingLayout.h"

#include "platform/LayoutScale.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vk {

// Keeps a control's font and layout scale in step with its size. The constructor installs the
// event filter and calls follow() at once; later resizes reach it through eventFilter(). follow()
// always scales the font saved here, so rounding does not build up over many resizes.
SizeFollowingLayout::SizeFollowingLayout(QWidget& control, QSize designPixels, std::function<void()> redraw)
    : m_control(control), m_designPixels(designPixels), m_redraw(std::move(redraw)),
      m_designFont(control.font())
{
    control.installEventFilter(this);
    follow();
}

double SizeFollowingLayout::scaleFor(QSize size, QSize designPixels)
{
    if (size.isEmpty() || designPixels.isEmpty())
        return 1.0;
    // A 400 x 300 design in an 800 x 450 control gives min(2.0, 1.5) = 1.5.
    return std::min(double(size.width()) / designPixels.width(), double(size.height()) / designPixels.height());
}

bool SizeFollowingLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_control && event->type() == QEvent::Resize)
        follow();
    return QObject::eventFilter(watched, event);
}

void SizeFollowingLayout::follow()
{
    const double scale = scaleFor(m_control.size(), m_designPixels);
    if (m_control.property(LayoutScaleProperty) == QVariant(scale))
        return;
    QFont font = m_designFont;
    if (scale != 1.0) {
        // pointSizeF() is -1 for a font sized in pixels; then the pixel size is scaled and kept at
        // 1 or more.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else
            font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    }
    m_control.setFont(font);
    setLayoutScale(m_control, scale);
    redrawLater();
}

void SizeFollowingLayout::redrawLater()
{
    // A drawing yields to the event loop, which a resize must not do; one drawing serves any
    // number of resizes before it.
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the drawing, so a resize during it can queue another.
        m_redrawPending = false;
        m_redraw();
    });
}

} // namespace vk
