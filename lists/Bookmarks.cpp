// SPDX-License-Identifier: MIT
#include "lists/Bookmarks.h"

#include "control/ConstituentParts.h"
#include "control/ControlState.h"

namespace vk {

namespace {
constexpr int PageColumn = 1;
constexpr int ThumbnailColumn = 2;
} // namespace

void Bookmarks::BookmarksClear() { m_parts.lvBookMarksListview->listItems().Clear(); }

void Bookmarks::HideBookmarkFrames()
{
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        if (Shape* frame = m_parts.picBorder[size_t(i)])
            frame->setVisible(false);
    }
}

void Bookmarks::ShowBookmarkFrames()
{
    HideBookmarkFrames();
    const ListItems& items = m_parts.lvBookMarksListview->listItems();
    for (int i = 1; i <= items.Count(); ++i) {
        const ListItem* item = items.Item(i);
        bool pageOk = false;
        bool cellOk = false;
        const int page = item->SubItems(PageColumn).trimmed().toInt(&pageOk);
        const int cell = item->SubItems(ThumbnailColumn).trimmed().toInt(&cellOk);
        if (!pageOk || !cellOk || page != m_state.CurrentPage || cell < 1 || cell > ThumbsPerPage)
            continue;
        if (Shape* frame = m_parts.picBorder[size_t(cell)])
            frame->setVisible(true);
    }
}

} // namespace vk
