// SPDX-License-Identifier: MIT
#include "thumbs/ThumbCells.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "core/HostEvents.h"
#include "core/SharedOperations.h"
#include "platform/Automation.h"
#include "platform/InputTranslation.h"
#include "platform/KeyCodes.h"
#include "platform/Picture.h"
#include "thumbs/ThumbDrag.h"
#include "catalogue/CatalogueListItem.h"
#include "catalogue/CellNames.h"
#include "core/ThumbGrid.h"
#include "thumbs/basResSoundA.h"

#include <QApplication>

namespace vk {

namespace {
} // namespace

ThumbCells::ThumbCells(ControlState& state, ConstituentParts& parts, HostEvents& events, ControlServices& services,
                       SharedOperations& operations)
    : m_state(state), m_parts(parts), m_events(events), m_services(services), m_operations(operations)
{
}

// Can be run again: a slot that is already filled keeps its cell and frame, which are only put
// back in place, and only missing ones are made. Index 0 holds the templates that give sizes and
// colours and are never shown as cells.
void ThumbCells::CreateThumbCells()
{
    ConstituentParts& p = m_parts;
    PictureBox* cellTemplate = p.picThumbNail[0];
    Shape* frameTemplate = p.picBorder[0];
    cellTemplate->setVisible(false);
    frameTemplate->setVisible(false);
    // Must come before the loop puts cells at their grid size. A cell still recorded as grown
    // would later be shrunk from that size, ending up too small and out of place.
    shrinkGrownCell();
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        // A reference to the slot, so the assignment below stores the new box in the parts, where
        // connectCell looks it up.
        PictureBox*& cell = p.picThumbNail[size_t(i)];
        if (!cell) {
            cell = new PictureBox(p.picThumbContainer1);
            cell->setObjectName(QStringLiteral("picThumbNail(%1)").arg(i));
            cell->Move(0, 0, cellTemplate->Width(), cellTemplate->Height());
            cell->setBackColor(cellTemplate->BackColor());
            cell->Cls();
            cell->setTabStop(true);
            // An empty tag is what marks a cell as holding no picture; see isEmpty.
            cell->setTag(QString());
            // A thumbnail is read as a picture that takes the focus; the page names it.
            cell->setAccessibleRole(QAccessible::Graphic);
            cell->setAccessibleName(EmptyCellName);
            // Done only when the cell is made. Connecting again on a later run would make each
            // event arrive twice.
            connectCell(i);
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

// Gives each cell its own set of handlers that carry its index, so that one set of Cell methods
// serves the whole grid. The slot for i must be filled before this is called.
void ThumbCells::connectCell(int i)
{
    PictureBox* cell = m_parts.picThumbNail[size_t(i)];
    connect(cell, &PictureBox::GotFocus, this, partHandler([this, i] { CellGotFocus(i); }));
    connect(cell, &PictureBox::LostFocus, this, partHandler([this, i] { CellLostFocus(i); }));
    connect(cell, &PictureBox::KeyDown, this,
            partHandler([this, i](short& keyCode, short& shift) { CellKeyDown(i, keyCode, shift); }));
    connect(cell, &PictureBox::KeyPress, this, partHandler([this, i](short& keyAscii) { CellKeyPress(i, keyAscii); }));
    connect(cell, &PictureBox::KeyUp, this,
            partHandler([this, i](short& keyCode, short& shift) { CellKeyUp(i, keyCode, shift); }));
    connect(cell, &PictureBox::MouseDown, this, partHandler([this, i](short& b, short& s, float& x, float& y) {
                CellMouseDown(i, b, s, x, y);
            }));
    connect(cell, &PictureBox::MouseMove, this, partHandler([this, i](short& b, short& s, float& x, float& y) {
                CellMouseMove(i, b, s, x, y);
            }));
    connect(cell, &PictureBox::MouseUp, this, partHandler([this, i](short& b, short& s, float& x, float& y) {
                CellMouseUp(i, b, s, x, y);
            }));
    connect(cell, &PictureBox::Click, this, partHandler([this, i] { CellClick(i); }));
    connect(cell, &PictureBox::DblClick, this, partHandler([this, i] { CellDblClick(i); }));
}

PictureBox* ThumbCells::cellBox(int cell) const { return m_parts.picThumbNail[size_t(cell)]; }

// The tag holds the picture's catalogue number as text, or nothing when the page has no picture
// for the cell.
bool ThumbCells::isEmpty(int cell) const { return cellBox(cell)->Tag().isEmpty(); }

void ThumbCells::CellGotFocus(int cell)
{
    // CurrentFile is replaced even when the cell is empty and then becomes null, so key and mouse
    // handlers find no file to act on. SelectedCell and SelectedTag keep their earlier values in
    // that case.
    ControlState& s = m_state;
    // An empty cell selects nothing and reports nothing.
    s.CurrentFile = catalogueEntry(s, cellBox(cell)->Tag());
    if (!s.CurrentFile)
        return;
    // The picture reads only its header here; a host that draws it decodes it at its size.
    Picture picture = m_services.openPicture(*s.CurrentFile);
    // A file that gives no picture skips only the image event; the cell is still selected and
    // reported.
    if (!picture.isNull())
        m_events.SelectedThumbNailImage(picture);
    m_events.OnThumbNailGotGocus(s.CurrentFile);
    // Both events saw the previous selection; a handler may have moved the page meanwhile.
    const QString tagNow = cellBox(cell)->Tag();
    s.SelectedCell = cell;
    s.SelectedTag = tagNow.isEmpty() ? 0 : toLong(tagNow);
    // CurrentFile is tested again because a handler of the events above may have changed it.
    m_parts.StatusBar1->setPanelText(StatusPanel::Progress, s.CurrentFile ? s.CurrentFile->Name() : QString());
    growCell(cell);
    if (s.Sounds)
        m_operations.PlayResSound(FocusSound);
    m_operations.UpdateStatusLine();
}

void ThumbCells::CellLostFocus(int cell)
{
    m_events.OnThumbNailLostGocus(m_state.CurrentFile);
    // If another cell has grown by the time this loss arrives, that one must stay grown, so only
    // the cell's own growth is undone.
    if (m_grownCell == cell)
        shrinkGrownCell();
}

void ThumbCells::growCell(int cell)
{
    // Only one cell is grown at a time, whatever order focus changes arrive in.
    shrinkGrownCell();
    PictureBox* box = cellBox(cell);
    // Left and top move out by FocusGrowth and the size grows by the same amount once, so the
    // right and bottom edges stay where they were. With a growth of 30, say, a cell at 300 and
    // 1000 wide goes to 270 and 1030 wide, still ending at 1300.
    box->Move(box->Left() - FocusGrowth, box->Top() - FocusGrowth, box->Width() + FocusGrowth,
              box->Height() + FocusGrowth);
    m_grownCell = cell;
    // Measured from the box after it has grown, so the mark leaves the same margin on all four
    // sides.
    m_parts.Border->Move(box->Left() - FocusMarkMargin, box->Top() - FocusMarkMargin,
                         box->Width() + 2 * FocusMarkMargin, box->Height() + 2 * FocusMarkMargin);
    m_parts.Border->setVisible(true);
}

void ThumbCells::shrinkGrownCell()
{
    if (m_grownCell == 0)
        return;
    // Back to its place on the grid, whatever the page shows now.
    const int cell = std::exchange(m_grownCell, 0);
    // The exact reverse of the move in growCell, worked out from where the box is now. Code that
    // places a grown cell anew must therefore shrink it first, as CreateThumbCells does.
    PictureBox* box = cellBox(cell);
    box->Move(box->Left() + FocusGrowth, box->Top() + FocusGrowth, box->Width() - FocusGrowth,
              box->Height() - FocusGrowth);
    m_parts.Border->setVisible(false);
}

void ThumbCells::popupThumbnailMenu() { m_services.popupMenu().popup(*m_parts.mnuThumbNail); }

// The host's event comes first, and the control's own keys are handled after it. The blocks below
// are separate tests, not one chain, so a single key press can set off more than one of them.
void ThumbCells::CellKeyDown(int cell, short& keyCode, short& shift)
{
    ControlState& s = m_state;
    short index = short(cell);
    m_events.OnThumbNailKeyDown(index, keyCode, shift, s.CurrentFile, s.SelectedCell, s.SelectedTag);
    // Compared as a whole, so Ctrl together with another modifier adds no bookmark.
    if (shift == ShiftMaskCtrl)
        m_operations.AddBookmark();
    if (s.MenuThumbnail && !isEmpty(cell) && keyCode == KeyCodeApplications)
        popupThumbnailMenu();
    // Left and Right become Shift+Tab and Tab, so the focus follows the tab order. Left in the
    // first cell and Right in the last one turn the page too.
    if (keyCode == KeyCodeLeft) {
        if (cell == 1)
            m_operations.NavigatorClick(PreviousPage);
        m_services.keySender().postKey(KeyCodeTab, ShiftMaskShift);
    } else if (keyCode == KeyCodeRight) {
        m_services.keySender().postKey(KeyCodeTab, 0);
        if (cell == ThumbsPerPage)
            m_operations.NavigatorClick(NextPage);
    }
    const bool todaysKeys = m_services.thumbnails().modernKeys;
    // With modernKeys Enter previews the current file and does nothing without one. Otherwise it
    // turns the page back in the first cell and forward in the last, and acts as Tab in the cells
    // between.
    if (keyCode == KeyCodeEnter && todaysKeys) {
        if (s.CurrentFile)
            m_operations.PreviewFile(s.CurrentFile->Path());
    } else if (keyCode == KeyCodeEnter) {
        if (cell == 1)
            m_operations.NavigatorClick(PreviousPage);
        else if (cell == ThumbsPerPage)
            m_operations.NavigatorClick(NextPage);
        else
            m_services.keySender().postKey(KeyCodeTab, 0);
    }
    if (keyCode == KeyCodeSpace && s.Zoom) {
        // Set before the call, because Magnifier::ShowMagnifier shows the toolbar button pressed
        // or not from this flag.
        s.MagnifierOn = true;
        m_operations.ShowMagnifier();
    }
    if (todaysKeys && (keyCode == KeyCodeUp || keyCode == KeyCodeDown))
        moveFocusTo(cellARowAway(cell, keyCode == KeyCodeUp ? -1 : 1));
    // Ends the mode while the focus is in a cell; with the focus on the magnifier, its own handler
    // takes Escape.
    if (todaysKeys && keyCode == KeyCodeEscape)
        m_operations.LeaveMagnifierMode();
}

// Finds the cell for Up (rows -1) or Down (rows 1). With 5 cells to a row, say, Down from cell 3
// aims at 8; if the page's last picture is in cell 6, the search steps back over 8 and 7 and gives
// 6.
int ThumbCells::cellARowAway(int cell, int rows) const
{
    const int target = cell + rows * CellsPerRow;
    if (target < 1 || target > ThumbsPerPage)
        return cell; // the focus stays on the page
    if (rows < 0 || !isEmpty(target))
        return target;
    // Below the page's last picture the focus goes to that picture, as in a list whose last
    // row ends part way along.
    int last = target;
    // Stops at the starting cell at the latest, so Down never moves the focus backwards.
    while (last > cell && isEmpty(last))
        --last;
    return last;
}

void ThumbCells::moveFocusTo(int cell)
{
    // After the key's own handling, as a posted Tab moves it: the key's release and the cell's
    // focus events come in the order the arrows give them.
    QMetaObject::invokeMethod(
        this,
        [this, cell] {
            // Looked up only when the queued call runs. A target that already has the focus is
            // left alone, which covers cellARowAway handing back the starting cell.
            if (PictureBox* box = cellBox(cell); box && !box->hasFocus())
                box->setFocus(Qt::TabFocusReason);
        },
        Qt::QueuedConnection);
}

void ThumbCells::CellKeyPress(int cell, short& keyAscii)
{
    ControlState& s = m_state;
    short index = short(cell);
    m_events.OnThumbNailKeyPress(index, keyAscii, s.CurrentFile, s.SelectedCell, s.SelectedTag);
}

void ThumbCells::CellKeyUp(int cell, short& keyCode, short& shift)
{
    ControlState& s = m_state;
    short index = short(cell);
    m_events.OnThumbNailKeyUp(index, keyCode, shift, s.CurrentFile, s.SelectedCell, s.SelectedTag);
}

void ThumbCells::CellMouseDown(int cell, short& button, short& shift, float& x, float& y)
{
    ControlState& s = m_state;
    short index = short(cell);
    m_events.OnThumbNailMouseDown(index, button, shift, x, y, s.CurrentFile, s.SelectedCell, s.SelectedTag);
    // Only arms a drag: the cell and the press point, in twips, are kept for startDragIfMoved to
    // measure from.
    if (button == LeftButton) {
        m_dragCell = cell;
        m_dragStart = QPointF(x, y);
    }
    if (s.TabBasket)
        m_parts.picThumbBasket1->setBackColor(BasketStripGreen);
    // A right press either shows the magnifier or opens the menu, never both, as the two tests
    // need opposite values of MagnifierOn. With the mode on but Zoom off, it does neither.
    if (s.Zoom && button == RightButton && s.MagnifierOn)
        m_operations.ShowMagnifier();
    if (s.MenuThumbnail && !isEmpty(cell) && !s.MagnifierOn && button == RightButton)
        popupThumbnailMenu();
}

void ThumbCells::CellMouseMove(int cell, short& button, short& shift, float& x, float& y)
{
    ControlState& s = m_state;
    short index = short(cell);
    // Copied before the event is raised with x and y themselves, so the drag distance is measured
    // from the position that came in.
    const QPointF at(x, y);
    m_events.OnThumbNailMouseMove(index, button, shift, x, y, s.CurrentFile, s.SelectedCell, s.SelectedTag);
    // Taking the focus leads to CellGotFocus, so moving the pointer over a cell is enough to
    // select it.
    if (s.HoverSelection)
        cellBox(cell)->setFocus(Qt::MouseFocusReason);
    // Tested as a bit, so the left button counts even when another one is held with it.
    if (button & LeftButton)
        startDragIfMoved(cell, at);
}

void ThumbCells::startDragIfMoved(int cell, const QPointF& twips)
{
    // m_dragCell is 0 when no drag is armed, so a move without a left press in this same cell ends
    // here.
    if (m_dragCell != cell)
        return;
    // The drag is armed by the press and begins with the first movement a person means, so a
    // click or double click stays one.
    const QPointF moved = (twips - m_dragStart) * layoutScale(cellBox(cell)) / TwipsPerPixel;
    // Both sides are in pixels, which is why the twips were converted. At scale 1 and 15 twips to
    // a pixel, a move of 90 across and 60 down counts as 6 + 4 = 10 pixels, and a start distance
    // of 10 is then reached.
    if (moved.manhattanLength() < QApplication::startDragDistance())
        return;
    // Disarmed before the drag starts, so that one press cannot begin a second drag.
    m_dragCell = 0;
    PictureBox* box = cellBox(cell);
    const QString tag = box->Tag();
    const FilePtr entry = catalogueEntry(m_state, tag);
    // Stays empty when the tag leads to no catalogue entry; the drag then still carries the cell
    // and its tag.
    const QByteArray file = entry ? entry->nativePath() : QByteArray();
    // The thumbnail itself rides under the pointer, at a size that leaves the grid in view.
    const QImage picture = box->surface().scaled(box->surface().size() * 2 / 3, Qt::KeepAspectRatio,
                                                 Qt::SmoothTransformation);
    // Besides the cell and tag, the data carries an identity taken from this control's parts,
    // which differs between two controls alive in the same process.
    m_services.drag().startDrag(*box, thumbDragData({cell, tag, dragIdentityOf(&m_parts)}, file), picture);
}

void ThumbCells::CellMouseUp(int cell, short& button, short& shift, float& x, float& y)
{
    ControlState& s = m_state;
    short index = short(cell);
    // A release of any button disarms the drag, so a later move needs a new left press.
    m_dragCell = 0;
    m_events.OnThumbNailMouseUp(index, button, shift, x, y, s.CurrentFile, s.SelectedCell, s.SelectedTag);
    // The magnifier shows only while the right button is held: the press brings it up and this
    // release takes it away.
    m_operations.HideMagnifier();
}

void ThumbCells::CellClick(int /*cell*/) { m_events.OnThumbNailClick(); }

void ThumbCells::CellDblClick(int /*cell*/)
{
    m_events.OnThumbNailDoubleClick();
    // In magnifier mode a double click is only reported to the host and opens no preview.
    if (!m_state.MagnifierOn && m_state.CurrentFile)
        m_operations.PreviewFile(m_state.CurrentFile->Path());
}

} // namespace vk
