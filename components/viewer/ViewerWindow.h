// SPDX-License-Identifier: MIT
#pragma once

#include "components/viewer/ViewerGeometry.h"
#include "components/viewer/ViewerWalk.h"
#include "platform/Picture.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace vk {

class ViewerDecoder;
class ViewerNeighbours;

// A top-level window that shows one picture file: fitted to the window at first, zoomed with the
// wheel or the keys, dragged to pan, full screen on F11 or a double click. It deletes itself
// when closed. Pictures are decoded off the window's thread, at the size they are shown.
//
// Keys: + and - zoom, 1 shows one picture pixel per screen pixel, 0 fits the picture to the
// window, F11 toggles full screen, Escape leaves full screen or else closes the window.
//
// Given a list of files to walk, it also steps through them: Right, Space and Page Down to the
// next, Left, Backspace and Page Up to the previous, Home and End to the first and last, the
// wheel a file a notch (with Ctrl held the wheel zooms); the title says which of how many is
// shown, and the files beside it are decoded ahead.
class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the picture at `path` when it is of one of `kinds`.
    explicit ViewerWindow(const QString& path, PictureKinds kinds = DefaultPictureKinds);
    ~ViewerWindow() override;

    // Shows file `index` (0-based) of `paths` and walks them from there; the window keeps its size.
    void walk(const QStringList& paths, int index);
    // The file shown, 0-based, among the files walked; -1 while not walking.
    int walkIndex() const { return m_walk.isWalking() ? m_walk.index() : -1; }
    qsizetype walkCount() const { return m_walk.count(); }
    // Whether a decode ahead of the files beside the one shown still runs.
    bool isDecodingAhead() const;

    QString fileName() const { return m_name; }
    // What is on show: the image decoded last (null while none is), where it is drawn in
    // window coordinates, and the message shown instead of a picture that cannot be shown.
    const QImage& image() const { return m_image; }
    QRectF imageRect() const { return m_geometry.pictureRect(); }
    const QString& message() const { return m_message; }
    double zoom() const { return m_geometry.zoom(); }
    bool isFitting() const { return m_geometry.isFitting(); }
    QSize pictureSize() const { return m_picture.size(); }
    // Whether a decode is still to come or running; the sizes the latest one delivered.
    bool isDecoding() const;
    QList<QSize> deliveredSizes() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void load(const QString& path);
    void open(const QString& path);
    void step(int to);
    void prepareNeighbours();
    void showFailure(const QString& reason);
    void zoomTo(double zoom);
    void zoomBy(double factor, QPointF anchor);
    void fitToWindow();
    void toggleFullScreen();
    void geometryChanged();
    void scheduleDecode();
    void startDecode();
    void onDecoded(const QImage& image, bool final);
    void updateTitle();

    PictureKinds m_kinds;
    QString m_name;
    Picture m_picture;
    ViewerGeometry m_geometry;
    ViewerDecoder* m_decoder = nullptr;
    ViewerNeighbours* m_neighbours = nullptr;
    ViewerWalk m_walk;
    QImage m_image;
    QString m_message;
    bool m_decodeScheduled = false;
    bool m_dragging = false;
    QPoint m_dragFrom;
};

} // namespace vk
