// SPDX-License-Identifier: MIT
#include "platform/PictureBox.h"

#include "platform/CharacterOffer.h"
#include "platform/InputTranslation.h"
#include "platform/PartFocus.h"
#include "platform/PartAccessibility.h"
#include "platform/Picture.h"
#include "platform/ColourValue.h"
#include "platform/Twips.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace vk {

namespace {

// Each side is rounded to the nearest device pixel, so 101 logical pixels at a ratio of 1.5 give
// 151.5 and then 152. surfacePixels and ensureSurface both size through here, which keeps a
// picture decoded for the box in step with the surface it is drawn on.
QSize deviceSize(const QSize& logical, qreal ratio)
{
    return QSize(int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio)));
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : TwipsGeometry(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // The surface covers every pixel, so Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensureSurface();
    // Before anything can ask for the box's interface, which Qt keeps once made.
    installPartAccessibility();
    CharacterOffer::markOfferingPart(*this);
    m_focus = new PartFocus(*this);
    connect(m_focus, &PartFocus::gained, this, &PictureBox::GotFocus);
    connect(m_focus, &PartFocus::lost, this, &PictureBox::LostFocus);
}

void PictureBox::Move(int left, int top, int width, int height)
{
    TwipsGeometry::Move(left, top, width, height);
    // Qt holds back the resize event of a hidden widget until it is shown, so the surface is
    // brought to the new size here and surface() is right at once.
    ensureSurface();
}

int PictureBox::ScaleWidth() const { return Width(); }
int PictureBox::ScaleHeight() const { return Height(); }

QSize PictureBox::surfacePixels() const
{
    return deviceSize(size(), devicePixelRatioF());
}

void PictureBox::setBackColor(quint32 colour)
{
    m_backColor = colour;
    Cls();
}

void PictureBox::Cls()
{
    ensureSurface();
    m_surface.fill(backColour());
    update();
}

void PictureBox::PaintPicture(const QImage& picture, int x, int y, int width, int height)
{
    PaintPicture(picture, QRect(x, y, width, height), PictureFit::Stretch);
}

void PictureBox::PaintPicture(const QImage& picture, const QRect& area, PictureFit fit)
{
    if (picture.isNull() || area.width() <= 0 || area.height() <= 0)
        return;
    ensureSurface();
    const QRect box = deviceRect(area.x(), area.y(), area.width(), area.height());
    const QRect target = centredIn(fittedPixels(picture.size(), box.size(), fit), box);
    // Painted in device pixels, so a picture decoded at the drawn size is a plain blit.
    const qreal ratio = m_surface.devicePixelRatio();
    m_surface.setDevicePixelRatio(1.0);
    {
        QPainter painter(&m_surface);
        if (picture.size() == target.size()) {
            painter.drawImage(target.topLeft(), picture);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, picture);
        }
    }
    m_surface.setDevicePixelRatio(ratio);
    update(QRectF(target.x() / ratio, target.y() / ratio, target.width() / ratio, target.height() / ratio)
               .toAlignedRect());
}

bool PictureBox::PaintStretched(const Picture& picture)
{
    return PaintWhole(picture, PictureFit::Stretch);
}

bool PictureBox::PaintWhole(const Picture& picture, PictureFit fit)
{
    if (fit == PictureFit::KeepAspectRatio)
        Cls();
    const QImage image = picture.render(fittedPixels(picture.size(), surfacePixels(), fit));
    if (image.isNull())
        return false;
    PaintPicture(image, QRect(0, 0, ScaleWidth(), ScaleHeight()), fit);
    return true;
}

QSize PictureBox::pixelsOf(const QRect& area) const
{
    return deviceRect(area.x(), area.y(), area.width(), area.height(), devicePixelRatioF() * layoutScale(this)).size();
}

void PictureBox::PaintText(const QString& text, const QRect& area, const QFont& font, const QColor& colour)
{
    ensureSurface();
    // In logical pixels: the painter takes the surface's pixel ratio, so text is as sharp as
    // the screen allows. Area and font follow the layout's scale, as the box itself does.
    const qreal scale = layoutScale(this);
    const qreal toPixels = scale / TwipsPerPixel;
    const QRectF logical(area.x() * toPixels, area.y() * toPixels, area.width() * toPixels, area.height() * toPixels);
    QFont scaled = font;
    if (scale != 1.0) {
        if (font.pixelSize() > 0)
            scaled.setPixelSize(qMax(1, int(std::lround(font.pixelSize() * scale))));
        else
            scaled.setPointSizeF(font.pointSizeF() * scale);
    }
    {
        QPainter painter(&m_surface);
        painter.setFont(scaled);
        painter.setPen(colour);
        const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideMiddle, int(logical.width()));
        painter.drawText(logical, Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
    update(logical.toAlignedRect());
}

void PictureBox::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

// Resolved against the current palette at each call. Pixels already filled keep their old colour
// until the next Cls.
QColor PictureBox::backColour() const
{
    return colourFromValue(m_backColor, palette());
}

QRect PictureBox::deviceRect(int x, int y, int width, int height) const
{
    return deviceRect(x, y, width, height, m_surface.devicePixelRatio() * layoutScale(this));
}

QRect PictureBox::deviceRect(int x, int y, int width, int height, qreal ratio)
{
    // Edges are rounded, not origin and size, so adjacent rectangles meet without gaps.
    const qreal scale = ratio / TwipsPerPixel;
    const int left = int(std::lround(x * scale));
    const int top = int(std::lround(y * scale));
    const int right = int(std::lround((x + width) * scale));
    const int bottom = int(std::lround((y + height) * scale));
    return QRect(left, top, right - left, bottom - top);
}

void PictureBox::ensureSurface()
{
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = deviceSize(size(), ratio);
    // The usual case, which makes it cheap for each drawing call and paint to come through here
    // first.
    if (m_surface.size() == wanted && m_surface.devicePixelRatio() == ratio)
        return;
    QImage resized(wanted, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels, and a grown box shows some that the old drawing does not
    // cover.
    resized.fill(backColour());
    if (!m_surface.isNull()) {
        // At the same ratio a one-to-one copy; after a screen change the drawing keeps its
        // logical place and size.
        QPainter painter(&resized);
        // A smaller surface crops the drawing, and growing again brings back only the back colour
        // there.
        painter.drawImage(QPoint(0, 0), m_surface);
    }
    m_surface = std::move(resized);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // The pixel ratio can change without a resize, so it is checked again before the copy.
    ensureSurface();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    ensureSurface();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        m_doubleClicked = false;
    }
    MouseArguments a = mouseArguments(*event, layoutScale(this));
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    MouseArguments a = mouseArguments(*event, layoutScale(this));
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    MouseArguments a = mouseArguments(*event, layoutScale(this));
    const bool clicked = event->button() == Qt::LeftButton && m_leftPressed && !m_doubleClicked
                         && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = false;
        m_doubleClicked = false;
    }
    // A handler may delete the box, and its owner with it.
    const QPointer<PictureBox> alive(this);
    emit MouseUp(a.button, a.shift, a.x, a.y);
    if (clicked && alive)
        emit Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press first; the double click replaces that press's Click.
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        // Set after the second press cleared it, so the release that follows emits MouseUp but no
        // second Click. Both flags are written before DblClick, whose handler may delete the box.
        m_doubleClicked = true;
        emit DblClick();
    }
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    short keyCode = keyCodeFor(*event);
    short shift = shiftMaskFor(*event);
    event->accept();
    // A handler may delete the box, and its owner with it: the character then goes nowhere.
    const QPointer<PictureBox> alive(this);
    emit KeyDown(keyCode, shift);
    short keyAscii = keyAsciiFor(*event);
    if (keyAscii == 0 || !alive)
        return;
    keyAscii = CharacterOffer::offer(*this, *event, keyAscii);
    if (keyAscii != 0 && alive)
        emit KeyPress(keyAscii);
}

void PictureBox::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its KeyDown only; KeyUp comes once, when it is let go.
    if (event->isAutoRepeat())
        return;
    short keyCode = keyCodeFor(*event);
    short shift = shiftMaskFor(*event);
    emit KeyUp(keyCode, shift);
    event->accept();
}

bool PictureBox::offerDrag(QDropEvent* event, DragState state, QRect& answer)
{
    const QPointF at = pointInTwips(event->position(), layoutScale(this));
    bool accept = false;
    const int pixel = pixelsToTwips(1, layoutScale(this));
    answer = QRect(at.toPoint(), QSize(pixel, pixel));
    emit DragOver(event->mimeData(), float(at.x()), float(at.y()), state, accept, answer);
    return accept;
}

// Qt sends no more of a drag to a box that refused its entering, so the entering decides only
// whether the drag is one the box wants; the place is judged on every move, and Qt follows
// the entering with a move at once.
void PictureBox::dragEnterEvent(QDragEnterEvent* event)
{
    QRect answer;
    if (offerDrag(event, DragEnter, answer))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureBox::dragMoveEvent(QDragMoveEvent* event)
{
    QRect answer;
    const bool accept = offerDrag(event, DragMoving, answer);
    const QRect pixels = twipsToPixels(answer.x(), answer.y(), answer.width(), answer.height(), layoutScale(this));
    // The cursor shows whether a drop here would be taken.
    if (accept) {
        event->acceptProposedAction();
        event->accept(pixels);
    } else {
        event->ignore(pixels);
    }
}

void PictureBox::dragLeaveEvent(QDragLeaveEvent*)
{
    bool accept = false;
    QRect answer;
    emit DragOver(nullptr, 0, 0, DragLeave, accept, answer);
}

void PictureBox::dropEvent(QDropEvent* event)
{
    const QPointF at = pointInTwips(event->position(), layoutScale(this));
    event->acceptProposedAction();
    emit DragDrop(event->mimeData(), float(at.x()), float(at.y()));
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_focus->focusIn();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_focus->focusOut(*event);
}

} // namespace vk
