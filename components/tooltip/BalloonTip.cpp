// SPDX-License-Identifier: MIT
#include "components/tooltip/BalloonTip.h"

#include "components/tooltip/BalloonLayout.h"
#include "components/tooltip/BalloonWindow.h"
#include "platform/ObjectRegistry.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSinglePointEvent>
#include <QToolTip>
#include <QWidget>

namespace vk {

namespace {
// Registered when the library loads, so that creating it by name needs nothing else.
const bool registered = registerClass(QString::fromLatin1(BalloonTip::ClassName),
                                      [](QWidget* parent) -> QObject* { return new BalloonTip(parent); });

// The size `text` takes wrapped at `maxWidth`; an empty size for no text.
QSize wrappedSize(const QFont& font, const QString& text, int maxWidth)
{
    // The default QSize counts as empty, which is how layoutBalloon recognises a missing title or
    // text.
    if (text.isEmpty())
        return {};
    // The rectangle is about a million pixels high, so only the width limits the wrapping.
    return QFontMetrics(font).boundingRect(QRect(0, 0, maxWidth, 1 << 20), Qt::TextWordWrap, text).size();
}
} // namespace

BalloonTip::BalloonTip(QObject* parent) : QObject(parent)
{
    (void)registered;
    setObjectName(QStringLiteral("BalloonTip"));
    m_dwell.setSingleShot(true);
    m_dwell.setInterval(DefaultDwellMs);
    connect(&m_dwell, &QTimer::timeout, this, &BalloonTip::showAtPointer);
}

BalloonTip::~BalloonTip()
{
    // The tip window is a child of the parent window, not of this object, so it has to be deleted
    // here or it would outlive the tip.
    detach();
}

QObject* BalloonTip::parentWindow() const { return m_parent.data(); }

void BalloonTip::setParentWindow(QObject* window)
{
    // An object that is not a widget becomes null here and so counts as having no parent window.
    auto* widget = qobject_cast<QWidget*>(window);
    if (widget == m_parent)
        return;
    // Must run while m_parent still names the old window, since the event filter is removed from
    // that one.
    detach();
    m_parent = widget;
    if (m_created)
        attach();
}

void BalloonTip::setText(const QString& text)
{
    m_text = text;
    refresh();
}

void BalloonTip::setTitle(const QString& title)
{
    m_title = title;
    refresh();
}

void BalloonTip::setStyle(int style)
{
    // Any value other than RectangleStyle is taken as the balloon.
    m_style = style == RectangleStyle ? RectangleStyle : BalloonStyle;
    refresh();
}

void BalloonTip::setCentered(bool centered)
{
    m_centered = centered;
    refresh();
}

void BalloonTip::setBackColor(quint32 colour)
{
    m_backColor = colour;
    refresh();
}

void BalloonTip::setForeColor(quint32 colour)
{
    m_foreColor = colour;
    refresh();
}

void BalloonTip::Create()
{
    if (m_created)
        return;
    // Set even when there is no parent window yet: attach then does nothing, and setParentWindow
    // attaches later. The two calls may therefore come in either order.
    m_created = true;
    attach();
}

QWidget* BalloonTip::tipWindow() const { return m_window.data(); }

void BalloonTip::attach()
{
    if (!m_parent)
        return;
    m_parent->installEventFilter(this);
    // A pending dwell has nothing to show once the window is gone; the tip window goes with it
    // as its child.
    m_parentGone = connect(m_parent, &QObject::destroyed, this, [this] { m_dwell.stop(); });
    m_window = new BalloonWindow(m_parent);
}

void BalloonTip::detach()
{
    m_dwell.stop();
    // Deleting null does nothing, so detach also works when attach has never run.
    delete m_window.data();
    if (m_parent) {
        m_parent->removeEventFilter(this);
        disconnect(m_parentGone);
    }
}

void BalloonTip::showAtPointer()
{
    if (!m_parent)
        return;
    // Where the pointer rests now, unless the platform does not know it to be over the window.
    QPoint pointer = QCursor::pos();
    // The rectangle is in the window's own coordinates, hence the mapping; m_pointer is the last
    // global position an event reported.
    if (!m_parent->rect().contains(m_parent->mapFromGlobal(pointer)))
        pointer = m_pointer;
    showNow(pointer);
}

void BalloonTip::showNow(QPoint globalPos)
{
    // A direct call replaces a pending wait, which would otherwise show the tip a second time.
    m_dwell.stop();
    if (!m_created || !m_parent || !m_window || !m_parent->isVisible())
        return;
    if (!hasContent()) {
        m_window->hide();
        return;
    }
    // Keeps the position asked for, not the anchor, so that refresh can work out the anchor anew:
    // switching centring off while the tip is visible moves it back to this point.
    m_shownFor = globalPos;
    const QPoint anchor = m_centered ? m_parent->mapToGlobal(m_parent->rect().center()) : globalPos;
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    // screenAt returns null for a point outside every screen.
    if (!screen)
        screen = m_parent->screen();
    const QRect area = screen->availableGeometry();

    BalloonContent content;
    content.title = m_title;
    content.text = m_text;
    content.textFont = QToolTip::font();
    content.titleFont = content.textFont;
    content.titleFont.setBold(true);
    const QPalette palette = m_parent->palette();
    content.back = colourFromValue(m_backColor, palette);
    content.fore = colourFromValue(m_foreColor, palette);
    content.balloon = m_style != RectangleStyle;

    // Leaves room for the padding on both sides and two more pixels: an area 200 wide allows at
    // most 200 - 16 - 2 = 182. The lower bound of 1 keeps the width positive on a very narrow
    // area.
    const int maxWidth = std::max(1, std::min(MaxTextWidth, area.width() - 2 * BalloonMetrics::Padding - 2));
    BalloonLayoutInput input;
    // Measured with the same fonts the content carries, the bold one for the title, so that the
    // sizes fit what is drawn.
    input.titleSize = wrappedSize(content.titleFont, m_title, maxWidth);
    input.textSize = wrappedSize(content.textFont, m_text, maxWidth);
    input.anchor = anchor;
    input.screen = area;
    input.balloon = content.balloon;
    m_window->setBalloon(content, layoutBalloon(input));
    m_window->show();
}

void BalloonTip::hideTip()
{
    m_dwell.stop();
    if (m_window)
        m_window->hide();
}

void BalloonTip::refresh()
{
    // A hidden tip is left alone; the new values are read at the next showNow. If the change
    // leaves no content, showNow hides the tip.
    if (m_window && m_window->isVisible())
        showNow(m_shownFor);
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_parent.data() || !m_created)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (const auto* enter = dynamic_cast<QSinglePointEvent*>(event))
            m_pointer = enter->globalPosition().toPoint();
        // Only entering the window starts the wait. Once the tip has been shown, or a click or key
        // has cancelled it, the pointer has to leave and come back before the wait runs again.
        if (hasContent())
            m_dwell.start();
        break;
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        // The pointer has to rest: moving while waiting starts the wait again.
        if (const auto* move = dynamic_cast<QSinglePointEvent*>(event))
            m_pointer = move->globalPosition().toPoint();
        // Starting an active timer restarts its full interval; an inactive one stays off, so
        // moving the pointer never brings up a tip by itself.
        if (m_dwell.isActive())
            m_dwell.start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Hide:
        hideTip();
        break;
    default:
        break;
    }
    // The filter only watches: false lets the window handle each event as usual.
    return false;
}

} // namespace vk
