// SPDX-License-Identifier: MIT
#include "lists/BookmarkFrames.h"

#include "control/ControlContext.h"

namespace vk {

namespace {
// Redraws the grid's bookmark frames from the bookmark list: the frames are hidden first, then a
// row whose page is the current one shows its cell's frame, so no frame of an earlier page or
// removed row stays behind.
constexpr int PageColumn = 1;
constexpr int ThumbnailColumn = 2;
} // namespace

void HideBookmarkFrames(ControlContext& context)
{
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        if (Shape* frame = context.parts.picBorder[size_t(i)])
            frame->setVisible(false);
    }
}

void ShowBookmarkFrames(ControlContext& context)
{
    HideBookmarkFrames(context);
    const ListItems& items = context.parts.lvBookMarksListview->listItems();
    for (int i = 1; i <= items.Count(); ++i) {
        const ListItem* item = items.Item(i);
        bool pageOk = false;
        bool cellOk = false;
        const int page = item->SubItems(PageColumn).trimmed().toInt(&pageOk);
        const int cell = item->SubItems(ThumbnailColumn).trimmed().toInt(&cellOk);
        // The range test protects the index into picBorder: on page 3, a row reading 3 and 0 is
        // skipped.
        if (!pageOk || !cellOk || page != context.state.CurrentPage || cell < 1 || cell > ThumbsPerPage)
            continue;
        if (Shape* frame = context.parts.picBorder[size_t(cell)])
            frame->setVisible(true);
    }
}

} // namespace vk
