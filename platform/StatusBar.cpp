// SPDX-License-Identifier: MIT
#include "platform/StatusBar.h"

#include "platform/PartAccessibility.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace vk {

namespace {

// In pixels at scale 1. panelRect scales the gap, while paintEvent applies the text margin as it
// is.
constexpr int PanelGap = 2;
constexpr int TextMargin = 3;

} // namespace

StatusBar::StatusBar(QWidget* parent) : TwipsGeometry(parent)
{
    // Single shot, because foldTimeout decides each time whether another interval is needed.
    m_foldTimer.setSingleShot(true);
    m_foldTimer.setInterval(FoldInterval);
    connect(&m_foldTimer, &QTimer::timeout, this, &StatusBar::foldTimeout);
    // Before anything can ask for the bar's interface, which Qt keeps once made.
    installPartAccessibility();
}

// Panels count from 1, so the count after the append is the new panel's index. A negative width
// becomes 0.
int StatusBar::addPanel(int widthTwips, const QString& text)
{
    m_panels.append(Panel{qMax(0, widthTwips), text});
    const int index = panelCount();
    update(panelRect(index));
    return index;
}

QString StatusBar::panelText(int index) const
{
    return validIndex(index) ? m_panels.at(index - 1).text : QString();
}

int StatusBar::panelWidth(int index) const
{
    return validIndex(index) ? m_panels.at(index - 1).width : 0;
}

QRect StatusBar::panelRect(int index) const
{
    if (!validIndex(index))
        return {};
    // From the running sum in twips, so rounding does not add up along the bar.
    int startTwips = 0;
    for (int i = 0; i < index - 1; ++i)
        startTwips += m_panels.at(i).width;
    const double scale = layoutScale(this);
    // The gap is rounded once and then multiplied, so all gaps are equal: at scale 1.5 each is 3
    // pixels, and the third panel shifts by 6.
    const int gaps = (index - 1) * int(std::lround(PanelGap * scale));
    const int left = twipsToPixels(startTwips, scale) + gaps;
    // Rounded from the same sum the next panel's left edge uses, so exactly one gap separates the
    // two.
    const int right = twipsToPixels(startTwips + m_panels.at(index - 1).width, scale) + gaps;
    return QRect(left, 0, right - left, height());
}

void StatusBar::setPanelText(int index, const QString& text)
{
    // Setting the same text again neither repaints nor starts the timer.
    if (!validIndex(index) || m_panels.at(index - 1).text == text)
        return;
    m_panels[index - 1].text = text;
    // Grows to the rectangle bounding every panel changed since the last repaint, which may take
    // in unchanged panels between them.
    m_changed |= panelRect(index);
    // The first change after a quiet spell shows at once; later ones wait for the timer.
    if (!m_foldTimer.isActive()) {
        repaintChanged();
        m_foldTimer.start();
    }
}

// Ends the spell when nothing changed during the interval: the timer stays stopped, and the next
// setPanelText shows at once. Otherwise it paints the gathered changes and waits again, so steady
// changes request one repaint per interval.
void StatusBar::foldTimeout()
{
    if (m_changed.isEmpty())
        return;
    repaintChanged();
    m_foldTimer.start();
}

void StatusBar::repaintChanged()
{
    update(m_changed);
    m_changed = QRect();
}

void StatusBar::Refresh()
{
    // The whole bar is painted now, so pending changes are dropped; a running timer then finds
    // nothing left to do unless new text arrives.
    m_changed = QRect();
    repaint();
}

void StatusBar::setFoldInterval(int milliseconds)
{
    // QTimer starts an active timer again when its interval changes.
    m_foldTimer.setInterval(qMax(0, milliseconds));
}


void StatusBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    for (int index = 1; index <= panelCount(); ++index) {
        const QRect box = panelRect(index);
        if (!box.intersects(event->rect()))
            continue;
        qDrawShadePanel(&painter, box, palette(), true, 1);
        const QRect inside = box.adjusted(TextMargin, 1, -TextMargin, -1);
        // Only the drawn text is shortened; panelText still returns all of it.
        const QString shown = fontMetrics().elidedText(panelText(index), Qt::ElideRight, inside.width());
        painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
}

void StatusBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        for (int index = 1; index <= panelCount(); ++index) {
            if (panelRect(index).contains(at)) {
                emit PanelDblClick(index);
                return;
            }
        }
    }
    // Other buttons, and double clicks in a gap or past the last panel, get the default handling.
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace vk
