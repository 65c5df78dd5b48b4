// SPDX-License-Identifier: MIT
#include "control/StartupLayout.h"

#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "core/PartGeometry.h"
#include "core/SharedOperations.h"
#include "lists/Basket.h"
#include "core/ThumbGrid.h"

#include <QPixmap>

namespace vk {

namespace {

// Puts the control's parts in their starting places and shows or hides the optional ones as the
// state asks. run() takes the steps in a fixed order, from the frame and the thumbnail area
// through the cells and tabs to the user menu and the zoom items. Later steps read back positions
// and sizes set by earlier ones, so the order matters. The state is only read here; changes go to
// the parts, directly or through SharedOperations.
constexpr int ThumbAreaWidth = 10700;
constexpr int ThumbAreaHeight = 9600;
constexpr int StatusBarGap = 300;
constexpr int ToolbarDrop = 50;
constexpr int PreviousPageBitmap = 101;
constexpr int NextPageBitmap = 102;

// bitmap(101) loads ":/vuekit07/bitmaps/101.bmp" from the resources; if that is missing, the
// result is a null pixmap and not an error.
QPixmap bitmap(int id) { return QPixmap(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(id)); }

} // namespace

StartupLayout::StartupLayout(const ControlState& state, ConstituentParts& parts, SharedOperations& operations)
    : m_state(state), m_parts(parts), m_operations(operations)
{
}

void StartupLayout::run()
{
    SetupFrame();
    SetupThumbArea();
    // Comes after cell 0 and the thumbnail container have been placed.
    m_operations.CreateThumbCells();
    SetupTabThumbnails();
    SetupTabFiles();
    SetupTabBasket();
    SetupTabBookmarks();
    m_operations.LoadUserMenuItems();
    SetupZoom();
    // Done last, so the control starts on this tab whatever the steps before it did.
    m_parts.tabContainer->setTab(TabPage::Thumbnails);
}

void StartupLayout::SetupFrame()
{
    ConstituentParts& p = m_parts;
    const ControlState& s = m_state;
    p.tabContainer->Move(0, 0, LaidOutWidth, LaidOutHeight);
    p.tabContainer->setTabHeight(double(s.TabHeight));
    p.picThumbNail[0]->Move(FirstCellLeft, CellTemplateTop, CellWidth, CellHeight);
    p.cmdPageNavigator[0]->setPicture(bitmap(PreviousPageBitmap));
    p.cmdPageNavigator[1]->setPicture(bitmap(NextPageBitmap));
    // The menu item and the toolbar button follow the same setting, so they appear or vanish
    // together.
    p.mnuThumbNailPreviewSlideShow->setVisible(s.SlideShowMode);
    p.tbThumbToolbar->setButtonVisible(ToolbarKey::SlideShow, s.SlideShowMode);
}

void StartupLayout::SetupThumbArea()
{
    ConstituentParts& p = m_parts;
    p.picThumbContainer1->Move(PageLeft, PageTop, ThumbAreaWidth, ThumbAreaHeight);
    p.picThumbContainer1RightBuddy->Move(ThumbAreaWidth + StripGap, PageTop, StripWidth, ThumbAreaHeight);
    p.StatusBar1->Move(PageLeft, ThumbAreaHeight + StatusBarGap, ThumbAreaWidth, p.StatusBar1->Height());
    // Reads the status bar's top, so the bar must be moved first: 9600 + 300 = 9900 puts the
    // toolbar at 9950.
    p.tbThumbToolbar->Move(ThumbAreaWidth + StripGap, p.StatusBar1->Top() + ToolbarDrop, p.tbThumbToolbar->Width(),
                           p.tbThumbToolbar->Height());
    p.tbThumbToolbar->setButtonVisible(ToolbarKey::Sounds, m_state.Sounds);
    p.picThumbContainer1->setVisible(true);
}

void StartupLayout::SetupTabThumbnails()
{
    m_parts.tabContainer->setTabVisible(TabPage::Thumbnails, true);
    m_parts.tabContainer->setTabCaption(TabPage::Thumbnails, m_state.TabThumbnailsCaption);
}

void StartupLayout::SetupTabFiles() { m_parts.tabContainer->setTabVisible(TabPage::Files, m_state.TabFiles); }

void StartupLayout::SetupTabBasket()
{
    ConstituentParts& p = m_parts;
    if (m_state.TabBasket) {
        p.tabContainer->setTabVisible(TabPage::Basket, true);
        // Relies on SetupThumbArea() having sized the container and its right buddy: the basket
        // strip starts one StripGap past their combined width.
        const int w = p.picThumbContainer1->Width(), h = p.picThumbContainer1->Height();
        p.picThumbBasket1->Move(w + p.picThumbContainer1RightBuddy->Width() + StripGap, p.picThumbContainer1->Top(),
                                StripWidth, h);
        m_operations.ShowBasketBitmap(EmptyBasketBitmap);
        p.picThumbBasket1->setVisible(true);
    } else {
        // Hidden explicitly, so the result does not depend on how visible the parts were before.
        p.tabContainer->setTabVisible(TabPage::Basket, false);
        p.picThumbBasket1->setVisible(false);
    }
}

void StartupLayout::SetupTabBookmarks()
{
    const bool on = m_state.TabBookmarks;
    m_parts.tabContainer->setTabVisible(TabPage::Bookmarks, on);
    m_parts.mnuThumbNailPreviewBookmark->setVisible(on);
}

void StartupLayout::SetupZoom()
{
    const bool on = m_state.Zoom;
    m_parts.mnuThumbNailPreviewMagnifier->setVisible(on);
    m_parts.tbThumbToolbar->setButtonVisible(ToolbarKey::Magnifier, on);
}

} // namespace vk
