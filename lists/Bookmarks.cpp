// SPDX-License-Identifier: MIT
#include "lists/Bookmarks.h"

#include "catalogue/CatalogueListItem.h"
#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "core/HostEvents.h"
#include "core/SharedOperations.h"
#include "platform/Services.h"
#include "thumbs/ThumbDrag.h"
#include "thumbs/basResSoundA.h"

#include <QMimeData>

namespace vk {

Bookmarks::Bookmarks(ControlState& state, ConstituentParts& parts, HostEvents& events, InputBoxService& inputBox,
                     MessageBoxService& messageBox, SharedOperations& operations)
    : m_state(state), m_parts(parts), m_events(events), m_inputBox(inputBox), m_messageBox(messageBox),
      m_operations(operations)
{
    PictureBox* grid = m_parts.picThumbContainer1;
    grid->setDropTarget(true);
    // A drag of this control's thumbnail starts over its own cell, where nothing is taken: the
    // grid takes the drag in as it enters and says at each move whether the pointer is
    // between the cells, which is where a drop bookmarks.
    connect(grid, &PictureBox::DragOver, this,
            partHandler([this](const QMimeData* data, float x, float y, short state, bool& accept, QRect& answer) {
                if (state == PictureBox::DragEnter)
                    accept = readOwnThumbDrag(data, dragIdentityOf(&m_parts)).has_value();
                else if (state == PictureBox::DragMoving)
                    accept = m_state.TabBookmarks && dropsOnTheGrid(data, x, y, &answer);
            }));
    // The bookmark is for the selected cell, which is the dragged one: its press gave it the focus.
    connect(grid, &PictureBox::DragDrop, this, partHandler([this](const QMimeData* data, float x, float y) {
                if (dropsOnTheGrid(data, x, y))
                    AddBookmark();
            }));
    connect(m_parts.mnuBookmarksRemove, &MenuEntry::Click, this, partHandler([this] { RemoveBookmark(); }));
    connect(m_parts.mnuBookmarksClear, &MenuEntry::Click, this, partHandler([this] { BookmarksClear(); }));
}

bool Bookmarks::dropsOnTheGrid(const QMimeData* data, float x, float y, QRect* refusedArea) const
{
    if (!readOwnThumbDrag(data, dragIdentityOf(&m_parts)))
        return false;
    // Between the cells only (the bands of the frames there count as between); a cell or the
    // magnifier under the pointer takes nothing, anywhere on it.
    const PictureBox* grid = m_parts.picThumbContainer1;
    const double scale = layoutScale(grid);
    const QWidget* under = grid->childAt(QPoint(twipsToPixels(x, scale), twipsToPixels(y, scale)));
    if (!under || qobject_cast<const Shape*>(under))
        return true;
    if (refusedArea) {
        const QPoint origin = under->mapTo(grid, QPoint(0, 0));
        *refusedArea = QRect(pixelsToTwips(origin.x(), scale), pixelsToTwips(origin.y(), scale),
                             pixelsToTwips(under->width(), scale), pixelsToTwips(under->height(), scale));
    }
    return false;
}

void Bookmarks::AddBookmark()
{
    ControlState& s = m_state;
    if (!s.TabBookmarks || !s.CurrentFile)
        return;
    // For a.jpg in cell 5 of page 2 this proposes "a.jpg on page 2 picture 5".
    const QString proposed = s.CurrentFile->Name() + QLatin1String(" on page ") + QString::number(s.CurrentPage)
                             + QLatin1String(" picture ") + QString::number(s.SelectedCell);
    const QString name = m_inputBox.ask(QStringLiteral("Enter bookmark for this picture"), QStringLiteral("Book Mark"),
                                        proposed);
    if (name.isEmpty())
        return;
    // The bookmark file separates fields with "^" and ends lines with CR LF.
    if (name.contains(QLatin1Char('^')) || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) {
        m_messageBox.show(QStringLiteral("A bookmark name cannot contain \"^\" or a line break."), OKOnly | Exclamation,
                          QString());
        return;
    }
    if (s.Sounds)
        m_operations.PlayResSound(BookmarkAddedSound);
    ListItems& items = m_parts.lvBookMarksListview->listItems();
    const QString key = catalogueKey(s.SelectedTag);
    // A picture has one bookmark of the user's (its key is the picture's): bookmarking it again
    // moves that bookmark here under the new name, and nothing is added.
    ListItem* existing = items.find(key);
    ListItem* item = existing ? existing : items.Add(key, name);
    // Needed for an existing bookmark, which would otherwise keep its old name; a new one already
    // got the name from Add.
    item->setText(name);
    item->setSubItem(BookmarkColumn::Page, QString::number(s.CurrentPage));
    item->setSubItem(BookmarkColumn::Thumbnail, QString::number(s.SelectedCell));
    // ListViews::catalogueIndexOf falls back on this column when an item's key names no picture.
    item->setSubItem(BookmarkColumn::Tag, QString::number(s.SelectedTag));
    // Moving or renaming an existing bookmark raises no event.
    if (!existing)
        m_events.AddToBookmarks(s.CurrentFile);
    // A full redraw, as the bookmark may have moved: from cell 4 to cell 7 of this page, frame 7
    // appears and frame 4 goes unless another row names it.
    ShowBookmarkFrames();
}

void Bookmarks::RemoveBookmark()
{
    ListView* list = m_parts.lvBookMarksListview;
    if (ListItem* item = list->SelectedItem()) {
        list->listItems().Remove(item->Index());
        list->update();
        // BookmarkListFile is the file ListViews::ItemClick stored for this list; it is not looked
        // up from the removed row.
        m_events.RemoveFromBookmarks(m_state.BookmarkListFile);
        if (m_state.Sounds)
            m_operations.PlayResSound(RemovedSound);
    }
    m_parts.lvBookmarkPreview->Cls();
    // Redrawing from the list, instead of hiding one frame, keeps a cell framed when another row
    // still names it.
    ShowBookmarkFrames();
}

void Bookmarks::BookmarksClear()
{
    // Each step runs whatever the one before did.
    m_parts.lvBookMarksListview->listItems().Clear();
    m_parts.lvBookmarkPreview->Cls();
    // With the list empty there is nothing to frame again, so hiding is enough.
    HideBookmarkFrames();
}

void Bookmarks::HideBookmarkFrames()
{
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        // Slots are numbered from 1 like the cells, and one may hold no frame.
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
        const int page = item->SubItems(BookmarkColumn::Page).trimmed().toInt(&pageOk);
        const int cell = item->SubItems(BookmarkColumn::Thumbnail).trimmed().toInt(&cellOk);
        // toInt clears its flag for empty or non-numeric text, so such a row is skipped instead of
        // being read as 0. The cell range must hold before the cell is used as an index below.
        if (!pageOk || !cellOk || page != m_state.CurrentPage || cell < 1 || cell > ThumbsPerPage)
            continue;
        if (Shape* frame = m_parts.picBorder[size_t(cell)])
            frame->setVisible(true);
    }
}

} // namespace vk
