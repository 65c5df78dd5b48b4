// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureFit.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QImage>
#include <QString>
#include <QWidget>

class QDropEvent;
class QMimeData;

namespace vk {

class PartFocus;
class Picture;

// A drawing surface that keeps its drawing: drawing calls paint into an image of the
// box's device pixels and painting the widget only copies that image to the screen, so
// what was drawn survives hiding, covering and resizing.
class PictureBox : public TwipsGeometry<QWidget> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void Move(int left, int top, int width, int height);
    // The inner size; the box has no border, so it equals Width and Height.
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Device pixels of the inner area, to decode pictures at the size they are drawn.
    QSize surfacePixels() const;

    // Setting the back colour also wipes what was drawn: the whole box is filled with the new colour.
    void setBackColor(quint32 colour);
    quint32 BackColor() const { return m_backColor; }
    void Cls();

    // Draws the picture stretched to the rectangle (twips inside the box).
    void PaintPicture(const QImage& picture, int x, int y, int width, int height);
    // The same, or with the picture's shape kept: as large as fits, centred in the rectangle. A
    // picture already of the size it takes there is copied pixel for pixel.
    void PaintPicture(const QImage& picture, const QRect& area, PictureFit fit);
    // Draws the picture stretched over the whole box, decoded at the box's device size (a large
    // photo is never decoded whole to be shrunk). False, and nothing drawn, when it cannot be.
    bool PaintStretched(const Picture& picture);
    // The same with the given fit: a picture whose shape is kept is decoded at the device pixels
    // it covers, not at the box's, on the box cleared to its back colour.
    bool PaintWhole(const Picture& picture, PictureFit fit);
    // Device pixels of a rectangle in twips inside the box, rounded as drawing rounds it.
    QSize pixelsOf(const QRect& area) const;
    // Writes one line of text centred in the rectangle (twips), elided in the middle where it
    // is wider.
    void PaintText(const QString& text, const QRect& area, const QFont& font, const QColor& colour);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }

    // Keyboard focus by Tab and click only for a tab stop.
    void setTabStop(bool tabStop);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }

    const QImage& surface() const { return m_surface; }

    // What a screen reader takes the box for; a plain client area unless its owner says more
    // (a thumbnail or a preview is a graphic).
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }

    // Whether drags are offered to the box at all; the DragOver handler decides which it takes
    // and where.
    void setDropTarget(bool on) { setAcceptDrops(on); }

    enum DragState : short { DragEnter = 0, DragLeave = 1, DragMoving = 2 };

signals:
    void MouseDown(short& button, short& shift, float& x, float& y);
    void MouseMove(short& button, short& shift, float& x, float& y);
    void MouseUp(short& button, short& shift, float& x, float& y);
    void Click();
    void DblClick();
    void KeyDown(short& keyCode, short& shift);
    void KeyPress(short& keyAscii);
    void KeyUp(short& keyCode, short& shift);
    void GotFocus();
    void LostFocus();
    // A drag entered, moved over or left the box (position in twips; no data on leaving). On
    // entering, the handler sets `accept` when the drag is one the box may take anywhere: only
    // then does the box hear its moves and its drop. On each move it sets `accept` when a drop
    // at that position would be taken, and may widen `answer` (twips in the box, at first the
    // position alone) to the area where that answer holds, where the pointer is not asked
    // about again.
    void DragOver(const QMimeData* data, float x, float y, short state, bool& accept, QRect& answer);
    void DragDrop(const QMimeData* data, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool offerDrag(QDropEvent* event, DragState state, QRect& answer);

    // Brings the surface to the widget's current size and pixel ratio.
    void ensureSurface();
    QColor backColour() const;
    QRect deviceRect(int x, int y, int width, int height) const;
    // `ratio`: device pixels per pixel of the design layout (the pixel ratio times the layout's scale).
    static QRect deviceRect(int x, int y, int width, int height, qreal ratio);

    QImage m_surface;
    quint32 m_backColor = 0x8000000F;
    QString m_tag;
    QAccessible::Role m_accessibleRole = QAccessible::Client;
    PartFocus* m_focus = nullptr;
    bool m_leftPressed = false;
    bool m_doubleClicked = false;
};

} // namespace vk
