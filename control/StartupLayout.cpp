// SPDX-License-Identifier: MIT
#include "control/StartupLayout.h"

#include "catalogue/PageLayout.h"
#include "control/ControlContext.h"
#include "control/ctlThumbViewA.h"
#include "lists/BasketIcon.h"
#include "lists/TabPages.h"
#include "platform/Automation.h"
#include "platform/AutomationError.h"

#include <QPixmap>

namespace vk {

namespace {

constexpr int TabContainerWidth = 12100;
constexpr int TabContainerHeight = 10400;
constexpr int ThumbAreaLeft = 75;
constexpr int ThumbAreaTop = 350;
constexpr int ThumbAreaWidth = 10700;
constexpr int ThumbAreaHeight = 9600;
constexpr int StripGap = 100;
constexpr int StripWidth = 615;
constexpr int StatusBarGap = 300;
constexpr int ToolbarDrop = 50;

QPixmap bitmap(int id) { return QPixmap(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(id)); }

} // namespace

StartupLayout::StartupLayout(ControlContext& context) : m_context(context) {}

void StartupLayout::connectParts()
{
    connect(m_context.parts.tabContainer, &TabContainer::Click, this, [this](int) { TabChanged(m_context); });
}

void StartupLayout::run()
{
    SetupFrame();
    SetupThumbArea();
    CreateThumbCells();
    SetupTabThumbnails();
    SetupTabFiles();
    SetupTabBasket();
    SetupTabBookmarks();
    LoadUserMenuItems();
    SetupZoom();
    m_context.parts.tabContainer->setTab(0);
}

void StartupLayout::SetupFrame()
{
    ConstituentParts& p = m_context.parts;
    const ControlState& s = m_context.state;
    p.tabContainer->Move(0, 0, TabContainerWidth, TabContainerHeight);
    p.tabContainer->setTabHeight(double(s.TabHeight));
    p.picThumbNail[0]->Move(FirstCellLeft, 120, CellWidth, CellHeight);
    p.cmdPageNavigator[0]->setPicture(bitmap(101));
    p.cmdPageNavigator[1]->setPicture(bitmap(102));
    p.mnuThumbNailPreviewSlideShow->setVisible(s.SlideShowMode);
    p.tbThumbToolbar->setButtonVisible(QStringLiteral("slideshow"), s.SlideShowMode);
}

void StartupLayout::SetupThumbArea()
{
    ConstituentParts& p = m_context.parts;
    p.picThumbContainer1->Move(ThumbAreaLeft, ThumbAreaTop, ThumbAreaWidth, ThumbAreaHeight);
    const int w = ThumbAreaWidth, h = ThumbAreaHeight, l = ThumbAreaLeft, t = ThumbAreaTop;
    p.picThumbContainer1RightBuddy->Move(w + StripGap, t, StripWidth, h);
    p.StatusBar1->Move(l, h + StatusBarGap, w, p.StatusBar1->Height());
    p.tbThumbToolbar->Move(w + StripGap, p.StatusBar1->Top() + ToolbarDrop, p.tbThumbToolbar->Width(),
                           p.tbThumbToolbar->Height());
    p.tbThumbToolbar->setButtonVisible(QStringLiteral("sounds"), m_context.state.Sounds);
    p.picThumbContainer1->setVisible(true);
}

void StartupLayout::CreateThumbCells()
{
    ConstituentParts& p = m_context.parts;
    PictureBox* cellTemplate = p.picThumbNail[0];
    Shape* frameTemplate = p.picBorder[0];
    cellTemplate->setVisible(false);
    frameTemplate->setVisible(false);
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        PictureBox*& cell = p.picThumbNail[size_t(i)];
        if (!cell) {
            cell = new PictureBox(p.picThumbContainer1);
            cell->setObjectName(QStringLiteral("picThumbNail(%1)").arg(i));
            cell->Move(0, 0, cellTemplate->Width(), cellTemplate->Height());
            cell->setBackColor(cellTemplate->BackColor());
            cell->Cls();
            cell->setTabStop(true);
            cell->setTag(QString());
        }
        cell->Move(cellLeft(i), cellTop(i), cellTemplate->Width(), cellTemplate->Height());
        cell->setVisible(true);

        Shape*& frame = p.picBorder[size_t(i)];
        if (!frame) {
            frame = new Shape(p.picThumbContainer1);
            frame->setObjectName(QStringLiteral("picBorder(%1)").arg(i));
            frame->setBorderColor(frameTemplate->BorderColor());
            frame->setBorderWidth(frameTemplate->BorderWidth());
            frame->setFillColor(frameTemplate->FillColor());
            frame->setFillSolid(frameTemplate->FillSolid());
            frame->setVisible(false);
        }
        // From the cell's twips, not its pixel-rounded place, so the two roundings do not add up.
        frame->Move(cellLeft(i) - FrameMargin, cellTop(i) - FrameMargin, cellTemplate->Width() + 2 * FrameMargin,
                    cellTemplate->Height() + 2 * FrameMargin);
        // Frames and the focus mark lie behind the cells: only their band around a cell shows.
        frame->lower();
    }
    p.Border->lower();
}

void StartupLayout::SetupTabThumbnails()
{
    m_context.parts.tabContainer->setTabVisible(0, true);
    m_context.parts.tabContainer->setTabCaption(0, m_context.state.TabThumbnailsCaption);
}

void StartupLayout::SetupTabFiles() { m_context.parts.tabContainer->setTabVisible(1, m_context.state.TabFiles); }

void StartupLayout::SetupTabBasket()
{
    ConstituentParts& p = m_context.parts;
    if (m_context.state.TabBasket) {
        p.tabContainer->setTabVisible(2, true);
        const int w = p.picThumbContainer1->Width(), h = p.picThumbContainer1->Height();
        p.picThumbBasket1->Move(w + p.picThumbContainer1RightBuddy->Width() + StripGap, p.picThumbContainer1->Top(),
                                StripWidth, h);
        ShowBasketBitmap(m_context, EmptyBasketBitmap);
        p.picThumbBasket1->setVisible(true);
    } else {
        p.tabContainer->setTabVisible(2, false);
        p.picThumbBasket1->setVisible(false);
    }
}

void StartupLayout::SetupTabBookmarks()
{
    const bool on = m_context.state.TabBookmarks;
    m_context.parts.tabContainer->setTabVisible(3, on);
    m_context.parts.mnuThumbNailPreviewBookmark->setVisible(on);
}

void StartupLayout::LoadUserMenuItems()
{
    ConstituentParts& p = m_context.parts;
    const ControlState& s = m_context.state;
    if (!s.MenuThumbnail)
        return;
    const int count = s.UserMenuCollection ? s.UserMenuCollection->Count() : 0;
    if (count >= 1)
        p.mnuSep2->setVisible(true);
    for (int i = 1; i <= count; ++i) {
        if (i >= p.mnuThumbNailUserMenuItems.size()) {
            MenuEntry* entry = p.mnuThumbNail->addEntry(QStringLiteral("mnuThumbNailUserMenuItems"), QString());
            connect(entry, &MenuEntry::Click, this, [this, i] { userMenuItemChosen(i); });
            p.mnuThumbNailUserMenuItems.append(entry);
        }
        MenuEntry* entry = p.mnuThumbNailUserMenuItems[i];
        entry->setVisible(true);
        entry->setCaption(toText(s.UserMenuCollection->Item(i)));
    }
    p.mnuThumbNailUserMenuItems[0]->setVisible(false);
}

void StartupLayout::userMenuItemChosen(int item)
{
    ControlState& s = m_context.state;
    try {
        // Read afresh at the click: a host may have changed the live collection.
        QString caption = toText(s.UserMenuCollection->Item(item));
        QString key = toText(s.UserMenuKeyCollection->Item(item));
        emit m_context.control.UserMenuItemClick(caption, key, s.CurrentFile);
    } catch (const AutomationError&) {
        // A host that removed the item from its collection: the entry means nothing any more.
    }
}

void StartupLayout::SetupZoom()
{
    const bool on = m_context.state.Zoom;
    m_context.parts.mnuThumbNailPreviewMagnifier->setVisible(on);
    m_context.parts.tbThumbToolbar->setButtonVisible(QStringLiteral("magnifier"), on);
}

} // namespace vk
