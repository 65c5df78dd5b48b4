// SPDX-License-Identifier: MIT
#include "lists/TabPages.h"

#include "control/ControlContext.h"

namespace vk {

namespace {
constexpr int ListLeft = 75;
constexpr int ListTop = 350;
constexpr int ListMargin = 200;
constexpr int ListHeight = 5500;
constexpr int PreviewGap = 500;
constexpr int PreviewHeight = 4000;
} // namespace

void TabChanged(ControlContext& context)
{
    const int tab = context.parts.tabContainer->Tab();
    if (tab < 0 || tab > 3)
        return;
    ConstituentParts& p = context.parts;
    ShowThumbnailPage(context, tab == 0);
    ShowListGroup(context, p.lvFileListView, p.lvPicturePreview, tab == 1);
    ShowListGroup(context, p.lvBasketListView, p.lvBasketPreview, tab == 2);
    ShowListGroup(context, p.lvBookMarksListview, p.lvBookmarkPreview, tab == 3);
}

void ShowThumbnailPage(ControlContext& context, bool show)
{
    ConstituentParts& p = context.parts;
    p.picThumbContainer1->setVisible(show);
    p.picThumbContainer1RightBuddy->setVisible(show);
    p.StatusBar1->setVisible(show);
    p.picThumbBasket1->setVisible(show && context.state.TabBasket);
}

void ShowListGroup(ControlContext& context, ListView* list, PictureBox* preview, bool show)
{
    list->Move(ListLeft, ListTop, context.parts.tabContainer->Width() - ListMargin, ListHeight);
    preview->Move(ListLeft, list->Height() + PreviewGap, list->Width(), PreviewHeight);
    list->setVisible(show);
    preview->setVisible(show);
}

} // namespace vk
