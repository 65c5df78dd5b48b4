// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerGeometry.h"

#include <QtMath>
#include <algorithm>

namespace vk {

// Works out a picture's scale and place from its size, the window's size and pixel ratio, a zoom
// and an offset. Picture sizes and zoom count device pixels, while the window, anchor and offset
// are in logical ones, so the ratio is applied wherever they meet. Zooming, panning and viewport
// changes end in clampOffset, which keeps the offset within range. A new picture returns to fit
// mode.
void ViewerGeometry::setPictureSize(QSize pixels)
{
    m_picture = pixels;
    m_fit = true;
    m_offset = {};
}

void ViewerGeometry::setViewport(QSize logical, double devicePixelRatio)
{
    m_viewport = QSizeF(logical);
    m_ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    clampOffset();
}

double ViewerGeometry::fitZoom() const
{
    if (m_picture.isEmpty() || m_viewport.isEmpty())
        return 1.0;
    // A window of 800 x 600 at ratio 2 and a picture of 4000 x 2000 give 0.4 across and 0.6 down;
    // the smaller, 0.4, lets both sides fit.
    const double across = m_viewport.width() * m_ratio / m_picture.width();
    const double down = m_viewport.height() * m_ratio / m_picture.height();
    // A picture smaller than the window is shown pixel for pixel, not blown up.
    return std::min({across, down, 1.0});
}

double ViewerGeometry::zoom() const { return m_fit ? fitZoom() : m_zoom; }

void ViewerGeometry::fit()
{
    m_fit = true;
    m_offset = {};
}

void ViewerGeometry::zoomTo(double zoom, QPointF anchor)
{
    const double before = this->zoom();
    const double after = std::clamp(zoom, MinimumZoom, MaximumZoom);
    // The anchor keeps its distance from the picture's centre in picture pixels.
    const QPointF centre = viewportCentre() + m_offset;
    // Going from zoom 1 to 1.25, an anchor 100 right of the centre ends up 125 from it, so the
    // centre moves 25 left.
    const QPointF fromCentre = (anchor - centre) * (after / before);
    // Must be cleared before clampOffset, which drops the offset in fit mode.
    m_fit = false;
    m_zoom = after;
    m_offset = anchor - fromCentre - viewportCentre();
    clampOffset();
}

void ViewerGeometry::pan(QPointF delta)
{
    m_offset += delta;
    clampOffset();
}

bool ViewerGeometry::canPan() const
{
    const QSizeF shown = shownLogicalSize();
    // The half pixel absorbs the rounding to whole device pixels, so a fitted picture does not
    // count as pannable.
    return shown.width() > m_viewport.width() + 0.5 || shown.height() > m_viewport.height() + 0.5;
}

QSizeF ViewerGeometry::shownLogicalSize() const
{
    const QSize device = shownDeviceSize();
    return QSizeF(device.width() / m_ratio, device.height() / m_ratio);
}

void ViewerGeometry::clampOffset()
{
    if (m_fit) {
        m_offset = {};
        return;
    }
    // A picture smaller than the window stays centred; a larger one may not show a gap.
    const QSizeF shown = shownLogicalSize();
    // A picture shown 1000 wide in a window of 800 may move 100 either way.
    const double spareX = std::max(0.0, (shown.width() - m_viewport.width()) / 2);
    const double spareY = std::max(0.0, (shown.height() - m_viewport.height()) / 2);
    m_offset.setX(std::clamp(m_offset.x(), -spareX, spareX));
    m_offset.setY(std::clamp(m_offset.y(), -spareY, spareY));
}

QRectF ViewerGeometry::pictureRect() const
{
    const QSizeF shown = shownLogicalSize();
    const QPointF centre = viewportCentre() + m_offset;
    return QRectF(centre - QPointF(shown.width() / 2, shown.height() / 2), shown);
}

QSize ViewerGeometry::shownDeviceSize() const
{
    if (m_picture.isEmpty())
        return {};
    const double z = zoom();
    // At least one pixel a side: a height of 10 at zoom 1/64 would otherwise round to 0.
    return QSize(std::max(1, qRound(m_picture.width() * z)), std::max(1, qRound(m_picture.height() * z)));
}

QSize ViewerGeometry::decodeSize() const
{
    const QSize shown = shownDeviceSize();
    // One side at full size is enough: a 1000 x 1 picture at zoom 0.5 shows as 500 x 1 and is
    // decoded whole.
    if (shown.width() >= m_picture.width() || shown.height() >= m_picture.height())
        return m_picture;
    return shown;
}

} // namespace vk
