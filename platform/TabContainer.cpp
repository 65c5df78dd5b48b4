// SPDX-License-Identifier: MIT
#include "platform/TabContainer.h"

#include "platform/Twips.h"

#include <QChildEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace vk {

namespace {

// Puts a QTabBar across the top of a widget and draws the page frame beneath it. The tab count,
// the tab height and the widget's size all lead to layoutBar, which turns the height in twips into
// pixels and then styles, places or hides the bar. Selection changes come back from the bar
// through currentChanged, which remembers the last index so that Click can name the tab that was
// left. Child events and an event filter keep the bar stacked above the owner's widgets.
constexpr double DefaultTabHeight = 360;

} // namespace

TabContainer::TabContainer(QWidget* parent) : TwipsGeometry(parent)
{
    m_bar = new QTabBar(this);
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    connect(m_bar, &QTabBar::currentChanged, this, &TabContainer::currentChanged);
    setTabHeight(DefaultTabHeight);
}

void TabContainer::setTabCount(int count)
{
    count = qMax(0, count);
    // Tabs go from the end, so the remaining ones keep their indexes. Cutting 3 tabs to 2 while
    // tab 2 is selected moves the selection and emits Click(2), an index that is gone by then.
    while (m_bar->count() > count)
        m_bar->removeTab(m_bar->count() - 1);
    // Trimmed so that a tab added later at the same index does not take over an old name.
    if (m_accessibleNames.size() > count)
        m_accessibleNames.resize(count);
    // The count is read before the tab is added, so it equals the new tab's index: with two tabs
    // present the next is "Tab 2".
    while (m_bar->count() < count)
        m_bar->addTab(QStringLiteral("Tab %1").arg(m_bar->count()));
    layoutBar();
}

int TabContainer::tabCount() const { return m_bar->count(); }

void TabContainer::setTabCaption(int index, const QString& caption)
{
    m_bar->setTabText(index, caption);
    updateTabAccessibleName(index);
}

void TabContainer::setTabAccessibleName(int index, const QString& name)
{
    if (index < 0 || index >= m_bar->count())
        return;
    if (m_accessibleNames.size() <= index)
        m_accessibleNames.resize(index + 1);
    m_accessibleNames[index] = name;
    updateTabAccessibleName(index);
}

void TabContainer::updateTabAccessibleName(int index)
{
    // The tab bar reads its own accessible name before the caption.
    m_bar->setAccessibleTabName(index, m_bar->tabText(index).isEmpty() ? m_accessibleNames.value(index) : QString());
}

QString TabContainer::tabCaption(int index) const { return m_bar->tabText(index); }

void TabContainer::setTabVisible(int index, bool visible)
{
    m_bar->setTabVisible(index, visible);
}

bool TabContainer::isTabVisible(int index) const
{
    return index >= 0 && index < m_bar->count() && m_bar->isTabVisible(index);
}

void TabContainer::setTabEnabled(int index, bool enabled)
{
    m_bar->setTabEnabled(index, enabled);
}

bool TabContainer::isTabEnabled(int index) const { return m_bar->isTabEnabled(index); }

int TabContainer::Tab() const { return m_bar->currentIndex(); }

void TabContainer::setTab(int index)
{
    if (index < 0 || index >= m_bar->count() || index == m_bar->currentIndex())
        return;
    m_bar->setCurrentIndex(index);
}

void TabContainer::currentChanged(int index)
{
    const int previous = m_current;
    // Stored before the emit, so a handler that calls setTab starts from the new index. Going from
    // 0 to 2 emits Click(0); a move from or to -1 (first tab added, last one removed) emits
    // nothing.
    m_current = index;
    if (previous >= 0 && index >= 0)
        emit Click(previous);
}

void TabContainer::setTabHeight(double twips)
{
    m_tabHeight = qMax(0.0, twips);
    // No strip is -1 pixels high, so layoutBar sets the style sheet again even if the pixel height
    // comes out the same.
    m_styledStrip = -1;
    layoutBar();
    update();
}

int TabContainer::stripPixels() const { return twipsToPixels(m_tabHeight, layoutScale(this)); }

void TabContainer::layoutBar()
{
    const int strip = stripPixels();
    // Tabs take the strip's height rather than the style's; a new layout scale changes it.
    if (strip != m_styledStrip) {
        m_styledStrip = strip;
        m_bar->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(qMax(1, strip)));
    }
    if (strip <= 0) {
        m_bar->hide();
        return;
    }
    m_bar->setGeometry(0, 0, width(), strip);
    m_bar->show();
    m_bar->raise();
}

void TabContainer::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // The bar's own added event arrives while it is being constructed, before m_bar is assigned.
    if (!m_bar || event->child() == m_bar)
        return;
    if (event->added() && event->child()->isWidgetType()) {
        // A new child is stacked on top; put the strip back above it, and again whenever
        // the owner raises a child.
        event->child()->installEventFilter(this);
        m_bar->raise();
    }
}

bool TabContainer::eventFilter(QObject* watched, QEvent* event)
{
    // The filter stays on a child that moves to another parent, so the parent is checked before
    // raising.
    if (event->type() == QEvent::ZOrderChange && watched != m_bar && watched->parent() == this)
        m_bar->raise();
    return QWidget::eventFilter(watched, event);
}

void TabContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void TabContainer::changeEvent(QEvent* event)
{
    // The styled tabs keep the font they were first polished with; a layout that scales its
    // font hands the new one on.
    if (event->type() == QEvent::FontChange && followsLayoutScale(this))
        m_bar->setFont(font());
    QWidget::changeEvent(event);
}

void TabContainer::paintEvent(QPaintEvent*)
{
    // The frame of the page below the strip.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int strip = stripPixels();
    option.rect = QRect(0, strip, width(), height() - strip);
    option.shape = QTabBar::RoundedNorth;
    // A hidden bar still has a size hint, so without a strip the style is given an empty size.
    option.tabBarSize = strip > 0 ? m_bar->sizeHint() : QSize();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}


} // namespace vk
