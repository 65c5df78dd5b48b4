// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace vk {

// Where the viewer puts a picture in its window and at what scale. The zoom is in device pixels
// per picture pixel, so 1 shows every picture pixel on one screen pixel. In fit mode the zoom
// follows the window; otherwise it is set, and a picture larger than the window can be panned.
class ViewerGeometry {
public:
    static constexpr double MinimumZoom = 1.0 / 64;
    static constexpr double MaximumZoom = 32.0;
    static constexpr double ZoomStep = 1.25;

    void setPictureSize(QSize pixels);
    void setViewport(QSize logical, double devicePixelRatio);

    bool isFitting() const { return m_fit; }
    double zoom() const; // the zoom in effect, also in fit mode
    double fitZoom() const;

    void fit();
    // Sets the zoom, keeping the picture point under `anchor` (window coordinates) where it is.
    void zoomTo(double zoom, QPointF anchor);
    void zoomTo(double zoom) { zoomTo(zoom, viewportCentre()); }
    void zoomBy(double factor, QPointF anchor) { zoomTo(zoom() * factor, anchor); }
    // Moves the picture by `delta` window pixels, as far as it can go without leaving a gap.
    void pan(QPointF delta);
    bool canPan() const;

    // The picture's place in window coordinates.
    QRectF pictureRect() const;
    // The size shown in device pixels, and the size worth decoding for it: never more than the
    // picture has, since zooming in further only enlarges what is already decoded.
    QSize shownDeviceSize() const;
    QSize decodeSize() const;

private:
    QPointF viewportCentre() const { return {m_viewport.width() / 2, m_viewport.height() / 2}; }
    QSizeF shownLogicalSize() const;
    void clampOffset();

    QSize m_picture;
    QSizeF m_viewport;
    double m_ratio = 1.0;
    bool m_fit = true;
    double m_zoom = 1.0;
    QPointF m_offset; // of the picture's centre from the window's centre
};

} // namespace vk
