// SPDX-License-Identifier: MIT
#include "lists/TabPages.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "core/PartGeometry.h"

namespace vk {

namespace {
// Switches the visible parts of the control to match the chosen tab. A click on the tab container
// runs TabChanged, which reads the current tab and gives each group its own shown or hidden value,
// so groups are hidden by the same pass that shows another. The list groups are also placed on
// each pass, hidden or not, which lets them follow the container's width. The control's state is
// only read here.
constexpr int ListMargin = 200;
constexpr int ListHeight = 5500;
constexpr int PreviewGap = 500;
constexpr int PreviewHeight = 4000;

Visibility shownWhen(bool condition) { return condition ? Visibility::Shown : Visibility::Hidden; }
} // namespace

TabPages::TabPages(const ControlState& state, ConstituentParts& parts) : m_state(state), m_parts(parts)
{
    connect(m_parts.tabContainer, &TabContainer::Click, this, partHandler([this](int) { TabChanged(); }));
}

void TabPages::TabChanged()
{
    const int tab = m_parts.tabContainer->Tab();
    // A tab number outside the known pages leaves everything as the last valid tab set it.
    if (tab < 0 || tab >= TabPage::Count)
        return;
    ConstituentParts& p = m_parts;
    ShowThumbnailPage(shownWhen(tab == TabPage::Thumbnails));
    // The toolbar sits on the thumbnail tab without being one of its page's parts: like every
    // part of a tab, it shows with its tab only.
    p.tbThumbToolbar->setVisible(tab == TabPage::Thumbnails);
    ShowListGroup(p.lvFileListView, p.lvPicturePreview, shownWhen(tab == TabPage::Files));
    ShowListGroup(p.lvBasketListView, p.lvBasketPreview, shownWhen(tab == TabPage::Basket));
    ShowListGroup(p.lvBookMarksListview, p.lvBookmarkPreview, shownWhen(tab == TabPage::Bookmarks));
}

void TabPages::ShowThumbnailPage(Visibility visibility)
{
    ConstituentParts& p = m_parts;
    const bool show = visibility == Visibility::Shown;
    p.picThumbContainer1->setVisible(show);
    p.picThumbContainer1RightBuddy->setVisible(show);
    p.StatusBar1->setVisible(show);
    p.picThumbBasket1->setVisible(show && m_state.TabBasket);
}

void TabPages::ShowListGroup(ListView* list, PictureBox* preview, Visibility visibility)
{
    const bool show = visibility == Visibility::Shown;
    // The list moves first because the preview takes its top and width from it: in a container
    // 10000 wide the list becomes 9800 by 5500, and the preview starts at 5500 + 500 = 6000 with
    // the same width.
    list->Move(PageLeft, PageTop, m_parts.tabContainer->Width() - ListMargin, ListHeight);
    preview->Move(PageLeft, list->Height() + PreviewGap, list->Width(), PreviewHeight);
    list->setVisible(show);
    preview->setVisible(show);
}

} // namespace vk
