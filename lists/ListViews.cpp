// SPDX-License-Identifier: MIT
#include "lists/ListViews.h"

#include "catalogue/CatalogueListItem.h"
#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "core/SharedOperations.h"
#include "lists/Bookmarks.h"
#include "menus/ShellActions.h"
#include "platform/Automation.h"
#include "platform/InputTranslation.h"
#include "platform/KeyCodes.h"
#include "platform/Picture.h"

namespace vk {

namespace {
// SortKeyState holds, per list, the column sorted last and then the column clicked.
constexpr size_t BasketPair = ControlState::BasketSortPair;
constexpr size_t BookmarksPair = ControlState::BookmarksSortPair;
constexpr size_t FilesPair = ControlState::FilesSortPair;
} // namespace

ListViews::ListViews(ControlState& state, ConstituentParts& parts, ControlServices& services,
                     SharedOperations& operations)
    : m_state(state), m_parts(parts), m_services(services), m_operations(operations)
{
    // Read once, at construction: all three lists get the same choice, and a later change of the
    // setting does not reach them through this code.
    const bool byValue = services.thumbnails().listsSortByValue;
    for (Which which : {Which::Files, Which::Basket, Which::Bookmarks}) {
        connectList(which);
        if (byValue) {
            list(which).view->setSortKind(SortKind::Value);
            list(which).view->setSortIndicatorShown(true);
        }
    }
}

// Gathers what differs between the three lists, so that the handlers below are written once.
// `chosen` is a pointer to a ControlState member, not a file: callers apply it to m_state and so
// see the file chosen at that moment.
ListViews::List ListViews::list(Which which) const
{
    const ConstituentParts& p = m_parts;
    switch (which) {
    case Which::Files:
        return {p.lvFileListView, p.lvPicturePreview, &ControlState::FilesListFile, FilesPair, p.mnuFiles,
                CatalogueTagColumn};
    case Which::Basket:
        return {p.lvBasketListView, p.lvBasketPreview, &ControlState::BasketListFile, BasketPair, p.mnuBasket,
                CatalogueTagColumn};
    case Which::Bookmarks:
        // Bookmarks leaves the switch for the return after it, which gives the function a value on
        // every path.
        break;
    }
    return {p.lvBookMarksListview, p.lvBookmarkPreview, &ControlState::BookmarkListFile, BookmarksPair, p.mnuBookmarks,
            BookmarkColumn::Tag};
}

void ListViews::connectList(Which which)
{
    ListView* view = list(which).view;
    connect(view, &ListView::ColumnClick, this, partHandler([this, which](int header) { ColumnClick(which, header); }));
    // ItemClick takes a reference, so a click that brings no item has to stop here.
    connect(view, &ListView::ItemClick, this, partHandler([this, which](ListItem* item) {
                if (item)
                    ItemClick(which, *item);
            }));
    connect(view, &ListView::MouseDown, this,
            partHandler([this, which](short& button, short&, float&, float&) { MouseDown(which, button); }));
    connect(view, &ListView::DblClick, this, partHandler([this, which] { DblClick(which); }));
    connect(view, &ListView::KeyDown, this,
            partHandler([this, which](short& keyCode, short&) { KeyDown(which, keyCode); }));
}

// The comparison must come before `sortedLast` is overwritten, or every click would count as a
// repeat. For example, with column 0 sorted last, header 3 stores 2 in `clicked`, keeps the order
// and sorts by 2; a second click on header 3 finds 2 in both fields and flips the order from 0 to
// 1, or back.
void ListViews::ColumnClick(Which which, int headerIndex)
{
    const List l = list(which);
    qint16& sortedLast = m_state.SortKeyState[l.sortPair];
    qint16& clicked = m_state.SortKeyState[l.sortPair + 1];
    l.view->setSorted(true);
    // Headers count from 1, sort keys from 0, where 0 is the item's own text.
    clicked = qint16(headerIndex - 1);
    if (clicked == sortedLast)
        l.view->setSortOrder(l.view->SortOrder() == 1 ? 0 : 1);
    l.view->setSortKey(clicked);
    sortedLast = clicked;
}

std::optional<qint32> ListViews::catalogueIndexOf(const ListItem& item, int tagColumn) const
{
    if (const std::optional<qint32> index = catalogueIndexFromKey(item.Key()))
        return index;
    // A key that names no picture (a bookmark read from a file is keyed by its line): the
    // item's Tag column still does.
    bool ok = false;
    // Spaces around the number are allowed, so " 12 " gives 12; empty or other text fails the
    // conversion and gives no index.
    const qint32 index = item.SubItems(tagColumn).trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(index) : std::nullopt;
}

void ListViews::ItemClick(Which which, const ListItem& item)
{
    const List l = list(which);
    const std::optional<qint32> index = catalogueIndexOf(item, l.tagColumn);
    const FilePtr file = index ? catalogueEntry(m_state, *index) : FilePtr();
    // Leaving before the assignment keeps the earlier chosen file and its preview together.
    if (!file)
        return;
    // Set before painting, so a picture that cannot be drawn is still the chosen one, and a double
    // click in the Files or Basket list still opens it.
    m_state.*l.chosen = file;
    if (!l.preview->PaintWhole(m_services.openPicture(*file), pictureFitFor(m_services.thumbnails())))
        l.preview->Cls();
}

void ListViews::RedrawPreviews()
{
    for (const Which which : {Which::Files, Which::Basket, Which::Bookmarks}) {
        const List l = list(which);
        const FilePtr& file = m_state.*l.chosen;
        // A list with nothing chosen yet is skipped and its preview left alone.
        if (file && !l.preview->PaintStretched(m_services.openPicture(*file)))
            l.preview->Cls();
    }
}

void ListViews::MouseDown(Which which, short button)
{
    if (button == RightButton)
        m_services.popupMenu().popup(*list(which).menu);
}

void ListViews::DblClick(Which which)
{
    switch (which) {
    case Which::Files:
    case Which::Basket:
        // Opens the file that ItemClick stored, not one looked up from the selected row; until an
        // item has been chosen, a double click does nothing.
        if (const FilePtr& file = m_state.*list(which).chosen)
            OpenPictureFile(m_services, file->Path());
        return;
    case Which::Bookmarks:
        followSelectedBookmark();
        return;
    }
}

// Goes by the page and cell kept in the bookmark's columns; the catalogue index in its key or Tag
// column plays no part. Without a selected row nothing happens.
void ListViews::followSelectedBookmark()
{
    const ListItem* item = m_parts.lvBookMarksListview->SelectedItem();
    if (!item)
        return;
    qint32 page = roundToLong(Val(item->SubItems(BookmarkColumn::Page)));
    const qint32 cell = roundToLong(Val(item->SubItems(BookmarkColumn::Thumbnail)));
    m_operations.GoToThumbNail(page, cell);
}

void ListViews::KeyDown(Which which, short keyCode)
{
    if (keyCode != KeyCodeDelete)
        return;
    // The Files list has no branch, so Delete leaves it as it is. The other two removals go
    // through the shared operations, since this class holds neither the basket nor the bookmarks.
    if (which == Which::Basket)
        m_operations.RemoveChosenBasketItem();
    else if (which == Which::Bookmarks)
        m_operations.RemoveBookmark();
}

} // namespace vk
