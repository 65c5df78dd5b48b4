// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerWindow.h"

#include "components/viewer/ViewerDecoder.h"
#include "components/viewer/ViewerNeighbours.h"
#include "platform/AutomationError.h"
#include "platform/NativePath.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace vk {

namespace {
// JPEGs with more pixels than this show a quick small version first: the sharp one takes long.
constexpr qint64 PreviewFromPixels = qint64(2) << 20;
// Divides each side, so a wanted 1600 x 1200 gets a 200 x 150 preview.
constexpr int PreviewDivisor = 8;
// One notch of a common mouse wheel.
constexpr double WheelNotch = ViewerWalk::WheelNotch;

QString whyNotLoaded(const AutomationError& error, const QString& path, PictureKinds kinds)
{
    switch (error.number()) {
    case AutomationError::FileNotFound:
        return QStringLiteral("the file does not exist");
    // One error number covers folders, devices and unreadable files, so the file system is asked
    // which it is; when that fails too, the general reason stands.
    case AutomationError::PathFileAccessError: {
        struct stat st {};
        const std::optional<QByteArray> native = NativePath::systemPath(path);
        if (native && ::stat(native->constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                return QStringLiteral("it is a folder, not a picture file");
            if (!S_ISREG(st.st_mode))
                return QStringLiteral("it is not a regular file (a pipe, socket or device)");
        }
        return QStringLiteral("the file cannot be read");
    }
    case AutomationError::InvalidPicture:
        if (kinds != DefaultPictureKinds)
            return QStringLiteral("it is not a picture of a kind shown here, or it is damaged or too large to decode "
                                  "safely");
        return QStringLiteral("it is not a JPEG, BMP or GIF picture, or it is too large to decode safely");
    default:
        return error.description();
    }
}
} // namespace

ViewerWindow::ViewerWindow(const QString& path, PictureKinds kinds) : QWidget(nullptr), m_kinds(kinds)
{
    setObjectName(QStringLiteral("ViewerWindow"));
    // Closing deletes the window, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent fills the whole window itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The decoder must exist before load, whose first act through open is to cancel it.
    m_decoder = new ViewerDecoder(this);
    m_neighbours = new ViewerNeighbours(this);
    connect(m_decoder, &ViewerDecoder::decoded, this, &ViewerWindow::onDecoded);
    load(path);
}

ViewerWindow::~ViewerWindow() = default;

// The picture at `path` in place of the one shown, or why it cannot be shown.
void ViewerWindow::open(const QString& path)
{
    // Stops the previous picture's decode first, so its result cannot land in place of the new
    // one.
    m_decoder->cancel();
    m_image = {};
    m_message.clear();
    m_name = QFileInfo(path).fileName();
    if (m_name.isEmpty())
        m_name = path;
    try {
        m_picture = Picture::load(path, m_kinds);
    } catch (const AutomationError& error) {
        m_picture = {};
        showFailure(whyNotLoaded(error, path, m_kinds));
    }
}

// Sizes the window from the picture, then lets geometryChanged schedule the first decode.
void ViewerWindow::load(const QString& path)
{
    open(path);

    // As large as the picture wants, within most of the screen.
    QSize wanted(640, 480);
    if (!m_picture.isNull()) {
        const double ratio = devicePixelRatioF();
        // Picture pixels become logical ones, rounded up: 3001 pixels at ratio 2 want 1501.
        wanted = QSize(qCeil(m_picture.size().width() / ratio), qCeil(m_picture.size().height() / ratio));
    }
    if (const QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 3 / 4);
    resize(wanted.expandedTo(QSize(320, 240)));

    m_geometry.setPictureSize(m_picture.size());
    geometryChanged();
}

// The message also blocks decoding: scheduleDecode and startDecode return while it is set, even
// for a start already queued. It stays until open clears it.
void ViewerWindow::showFailure(const QString& reason)
{
    m_decoder->cancel();
    m_image = {};
    m_message = QStringLiteral("Cannot show %1: %2").arg(m_name, reason);
    updateTitle();
    update();
}

void ViewerWindow::walk(const QStringList& paths, int index)
{
    // Resets the position to -1, so the step below also takes file 0.
    m_walk.start(paths);
    step(std::clamp(index, 0, int(paths.size()) - 1));
}

void ViewerWindow::step(int to)
{
    // Refuses a target past either end, so a Right key on the last file changes nothing.
    if (!m_walk.moveTo(to))
        return;
    open(m_walk.path());
    // The size looked up must equal the one prepare worked out, so picture, fit mode and viewport
    // are set before decodeSize is asked.
    m_geometry.setPictureSize(m_picture.size());
    m_geometry.fit();
    m_geometry.setViewport(size(), devicePixelRatioF());
    // Decoded ahead for this window: shown at once, with no decode of its own.
    if (!m_picture.isNull())
        m_image = m_neighbours->ready(m_walk.path(), m_geometry.decodeSize());
    geometryChanged();
    // Must follow the lookup above: the file now shown is no longer among those beside it, so
    // prepare may drop its entry.
    prepareNeighbours();
}

void ViewerWindow::prepareNeighbours() { m_neighbours->prepare(m_walk.beside(), size(), devicePixelRatioF(), m_kinds); }

bool ViewerWindow::isDecodingAhead() const { return m_neighbours->isBusy(); }

bool ViewerWindow::isDecoding() const { return m_decodeScheduled || m_decoder->isBusy(); }

QList<QSize> ViewerWindow::deliveredSizes() const { return m_decoder->deliveredSizes(); }

void ViewerWindow::zoomTo(double zoom)
{
    m_geometry.zoomTo(zoom);
    geometryChanged();
}

void ViewerWindow::zoomBy(double factor, QPointF anchor)
{
    m_geometry.zoomBy(factor, anchor);
    geometryChanged();
}

void ViewerWindow::fitToWindow()
{
    m_geometry.fit();
    geometryChanged();
}

void ViewerWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

// After any change of zoom, pan, window size or screen: redraw, and decode again when the
// size shown needs another decode.
void ViewerWindow::geometryChanged()
{
    // Comes first, since the pan check, the title's zoom and the decode size depend on the
    // viewport.
    m_geometry.setViewport(size(), devicePixelRatioF());
    setCursor(m_geometry.canPan() ? (m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor) : Qt::ArrowCursor);
    updateTitle();
    scheduleDecode();
    update();
}

// Several changes in one go (a resize and a zoom, a burst of wheel events) decode once.
void ViewerWindow::scheduleDecode()
{
    if (m_picture.isNull() || !m_message.isEmpty() || m_decodeScheduled)
        return;
    // Already decoded at the size shown (a picture decoded ahead), and nothing else under way.
    if (!m_image.isNull() && m_image.size() == m_geometry.decodeSize() && !m_decoder->isBusy())
        return;
    // Further calls return early until startDecode clears this; it then reads the size as it is by
    // that time.
    m_decodeScheduled = true;
    QMetaObject::invokeMethod(this, &ViewerWindow::startDecode, Qt::QueuedConnection);
}

void ViewerWindow::startDecode()
{
    m_decodeScheduled = false;
    // The picture may have been replaced or have failed since the start was queued.
    if (m_picture.isNull() || !m_message.isEmpty())
        return;
    const QSize wanted = m_geometry.decodeSize();
    if (wanted == m_image.size()) {
        m_decoder->cancel(); // one running for another size would be superseded
        return;
    }
    QSize preview;
    const QSize full = m_picture.size();
    // Only with nothing on screen yet; otherwise the old image is stretched until the sharp one
    // comes. 1920 x 1080 is 2,073,600 pixels, under the limit of 2,097,152, while 2000 x 1500 gets
    // a preview. The 1 x 1 minimum matters because an empty size would mean no preview.
    if (m_image.isNull() && m_picture.header().format == PictureFormat::Jpeg
        && qint64(full.width()) * full.height() > PreviewFromPixels)
        preview = (wanted / PreviewDivisor).expandedTo(QSize(1, 1));
    m_decoder->request(m_picture, wanted, preview);
}

void ViewerWindow::onDecoded(const QImage& image, bool final)
{
    if (image.isNull()) {
        // A failed preview is ignored, as the final result still decides.
        if (final)
            showFailure(QStringLiteral("the picture data is damaged or incomplete"));
        return;
    }
    m_image = image;
    update();
}

// Gives "a.jpg - 4000 x 3000 - 25% - 2 of 7" while walking; without a loaded picture the size and
// zoom are left out.
void ViewerWindow::updateTitle()
{
    QString title = m_name;
    if (!m_picture.isNull()) {
        const QSize size = m_picture.size();
        title = QStringLiteral("%1 - %2 x %3 - %4%")
                    .arg(m_name)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(qRound(m_geometry.zoom() * 100));
    }
    if (m_walk.isWalking())
        title += m_walk.countText();
    setWindowTitle(title);
}

void ViewerWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(32, 32, 32));
    if (!m_message.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, m_message);
        return;
    }
    if (m_image.isNull())
        return;
    const QRectF target = m_geometry.pictureRect();
    // Smoothing is needed only when the image has to be scaled to the size shown.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_image.size() != m_geometry.shownDeviceSize());
    // Stretched over the picture's place whatever its own size, so a preview or an image decoded
    // for the previous zoom fills the same area.
    painter.drawImage(target, m_image, QRectF(m_image.rect()));
}

// The neighbours were decoded for the old window size, so a walk prepares them again.
void ViewerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    geometryChanged();
    if (m_walk.isWalking())
        prepareNeighbours();
}

bool ViewerWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Moved to a screen with another pixel ratio: the decode must follow.
    if (event->type() == QEvent::ScreenChangeInternal)
        geometryChanged();
    return handled;
}

void ViewerWindow::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<int> to = m_walk.targetOfKey(event->key())) {
        step(*to);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomTo(zoom() * ViewerGeometry::ZoomStep);
        break;
    case Qt::Key_Minus:
        zoomTo(zoom() / ViewerGeometry::ZoomStep);
        break;
    case Qt::Key_1:
        zoomTo(1.0);
        break;
    case Qt::Key_0:
        fitToWindow();
        break;
    case Qt::Key_F11:
        toggleFullScreen();
        break;
    case Qt::Key_Escape:
        // Leaves full screen first; a second press closes, and so deletes, the window.
        if (isFullScreen())
            showNormal();
        else
            close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ViewerWindow::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (m_walk.isWalking() && !(event->modifiers() & Qt::ControlModifier)) {
        // Clamped, unlike a key's target, because several notches can overshoot: from index 8 of
        // 10 files, three notches give 11, which becomes 9 instead of being refused.
        if (const std::optional<int> to = m_walk.targetOfWheel(event->angleDelta().y()))
            step(std::clamp(*to, 0, int(m_walk.count()) - 1));
        return;
    }
    // Fractions count: an angle of 60 is half a notch and zooms by about 1.118, and two of them
    // make the full 1.25.
    const double notches = event->angleDelta().y() / WheelNotch;
    if (notches != 0 && !m_picture.isNull())
        zoomBy(std::pow(ViewerGeometry::ZoomStep, notches), event->position());
    event->accept();
}

void ViewerWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_geometry.canPan()) {
        m_dragging = true;
        m_dragFrom = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
}

void ViewerWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint at = event->position().toPoint();
    // Moves by the distance since the last event, so m_dragFrom must follow. Panning leaves the
    // zoom alone, so a redraw is enough and no decode is scheduled.
    m_geometry.pan(at - m_dragFrom);
    m_dragFrom = at;
    update();
}

void ViewerWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        // Cleared before geometryChanged, which then picks the open hand instead of the closed
        // one.
        m_dragging = false;
        geometryChanged();
    }
}

void ViewerWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toggleFullScreen();
}

} // namespace vk
