// SPDX-License-Identifier: MIT
#include "thumbs/Magnifier.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "platform/KeyCodes.h"
#include "platform/Picture.h"
#include "core/ThumbGrid.h"

namespace vk {

namespace {
// The magnifier stops short of the container's right and bottom edges by these.
constexpr int RightMargin = 50;
constexpr int BottomMargin = 75;
const QString MagnifierOnCaption = QStringLiteral("&Magnifier On");
const QString MagnifierOffCaption = QStringLiteral("&Magnifier Off");
} // namespace

Magnifier::Magnifier(ControlState& state, ConstituentParts& parts, const ControlServices& services)
    : m_state(state), m_parts(parts), m_services(services)
{
    connect(m_parts.picMagnifier, &PictureBox::DblClick, this, partHandler([this] { HideMagnifier(); }));
    // Space only hides the picture and leaves MagnifierOn as it is, while Escape ends the mode as
    // well.
    connect(m_parts.picMagnifier, &PictureBox::KeyDown, this, partHandler([this](short& keyCode, short&) {
                if (keyCode == KeyCodeSpace)
                    HideMagnifier();
                else if (keyCode == KeyCodeEscape && m_services.thumbnails().modernKeys)
                    LeaveMagnifierMode();
            }));
    connect(m_parts.mnuThumbNailPreviewMagnifier, &MenuEntry::Click, this, partHandler([this] { ToggleMagnifierMode(); }));
}

void Magnifier::ShowMagnifier()
{
    // Comes before the file test, so that the toolbar button follows MagnifierOn even when there
    // is nothing to draw. Space in a cell sets that flag just before asking for the magnifier.
    showMode();
    if (!m_state.CurrentFile)
        return;
    PictureBox* magnifier = m_parts.picMagnifier;
    const PictureBox* area = m_parts.picThumbContainer1;
    magnifier->Move(0, 0, area->Width() - RightMargin, area->Height() - BottomMargin);
    // The same box serves each file in turn, so the last picture is wiped before the next one is
    // painted.
    magnifier->Cls();
    magnifier->PaintWhole(m_services.openPicture(*m_state.CurrentFile), pictureFitFor(m_services.thumbnails()));
    magnifier->setVisible(true);
    magnifier->raise();
    // With the focus here, Space and Escape reach the magnifier's own KeyDown handler instead of
    // the cell's.
    magnifier->setFocus(Qt::OtherFocusReason);
}

void Magnifier::HideMagnifier()
{
    showMode();
    // The magnifier may already be hidden, since a cell asks for this on each mouse release. The
    // focus still goes back to the selected cell in that case.
    if (m_parts.picMagnifier->isVisible())
        m_parts.picMagnifier->setVisible(false);
    // Index 0 of picThumbNail is the hidden template and SelectedCell can be out of range, so only
    // 1 to ThumbsPerPage with a cell in its slot gets the focus.
    const qint32 cell = m_state.SelectedCell;
    if (cell >= 1 && cell <= ThumbsPerPage && m_parts.picThumbNail[size_t(cell)])
        m_parts.picThumbNail[size_t(cell)]->setFocus(Qt::OtherFocusReason);
}

void Magnifier::ToggleMagnifierMode()
{
    MenuEntry* entry = m_parts.mnuThumbNailPreviewMagnifier;
    entry->setChecked(!entry->Checked());
    m_state.MagnifierOn = !m_state.MagnifierOn;
    // The second test must stay an else: as a plain if it would see the caption just set and turn
    // it back. A caption that is neither text stays as it is.
    if (entry->Caption() == MagnifierOnCaption)
        entry->setCaption(MagnifierOffCaption);
    else if (entry->Caption() == MagnifierOffCaption)
        entry->setCaption(MagnifierOnCaption);
    showMode();
}

void Magnifier::LeaveMagnifierMode()
{
    // The mode can be on with the entry unchecked, because Space in a cell sets only the flag. A
    // toggle would then check the entry, so it runs only when both are on; otherwise the flag is
    // just cleared below.
    if (m_state.MagnifierOn && m_parts.mnuThumbNailPreviewMagnifier->Checked())
        ToggleMagnifierMode();
    m_state.MagnifierOn = false;
    if (m_parts.picMagnifier->isVisible())
        HideMagnifier();
    // Still needed when neither branch above ran, as the flag may have been cleared directly.
    showMode();
}

void Magnifier::showMode()
{
    if (m_services.thumbnails().modernKeys)
        m_parts.tbThumbToolbar->setButtonPressed(ToolbarKey::Magnifier, m_state.MagnifierOn);
}

} // namespace vk
