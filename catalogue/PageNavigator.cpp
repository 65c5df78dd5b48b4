// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"

#include "common/basCommonA.h"
#include "common/basTextBoxA.h"
#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "core/HostEvents.h"
#include "core/SharedOperations.h"
#include "platform/Automation.h"
#include "platform/AutomationError.h"
#include "platform/KeyCodes.h"
#include "core/ThumbGrid.h"
#include "thumbs/basResSoundA.h"

#include <QTimer>
#include <limits>

namespace vk {

// Brings the ways of asking for a page together in ShowPage, which lets the host change the
// number, sets the thumb range, paints the cells and then refreshes the status line and the go-to
// box. The constructor wires the buttons, the box and the menu entries to that path. The page
// number and its thumb range live in the shared ControlState, and SetPageRange must update them
// before painting, since the cells are filled from FirstThumb on. A range that overflows is
// handled by the caller: NavigatorClick restores the page, showPageFromUser shows a message, and
// GoToThumbNail lets the error through.
PageNavigator::PageNavigator(ControlState& state, ConstituentParts& parts, HostEvents& events, ControlServices& services,
                             SharedOperations& operations)
    : m_state(state), m_parts(parts), m_events(events), m_services(services), m_operations(operations)
{
    ConstituentParts& p = m_parts;
    connect(p.cmdPageNavigator[0], &GraphicalButton::Click, this, partHandler([this] { NavigatorClick(PreviousPage); }));
    connect(p.cmdPageNavigator[1], &GraphicalButton::Click, this, partHandler([this] { NavigatorClick(NextPage); }));
    connect(p.txtGoToPage, &TextBox::GotFocus, this, partHandler([this] { GoToBoxGotFocus(); }));
    connect(p.txtGoToPage, &TextBox::KeyPress, this, partHandler([this](short& keyAscii) { GoToBoxKeyPress(keyAscii); }));
    connect(p.txtGoToPage, &TextBox::KeyDown, this,
            partHandler([this](short& keyCode, short& shift) { GoToBoxKeyDown(keyCode, shift); }));
    connect(p.mnuThumbNailPreviewGotoFP, &MenuEntry::Click, this, partHandler([this] { GoToFirstPage(); }));
    connect(p.mnuThumbNailPreviewGotoPP, &MenuEntry::Click, this, partHandler([this] { NavigatorClick(PreviousPage); }));
    connect(p.mnuThumbNailPreviewGotoNP, &MenuEntry::Click, this, partHandler([this] { NavigatorClick(NextPage); }));
    connect(p.mnuThumbNailPreviewGotoLP, &MenuEntry::Click, this, partHandler([this] { GoToLastPage(); }));
    connect(p.mnuThumbNailPreviewGotoOtherPage, &MenuEntry::Click, this, partHandler([this] { GoToOtherPage(); }));
}

// The host event comes first because its handler may replace the number, and everything after it
// works with the replacement. When SetPageRange throws, nothing has been painted yet, so the cells
// and the status line still show the former page.
void PageNavigator::ShowPage(qint32& page)
{
    m_events.OnPageSelection(page);
    SetPageRange(page);
    m_operations.PaintPage();
    UpdateStatusLine();
    m_operations.ShowBookmarkFrames();
    // Read from the state and not from page: painting can serve events, and a page asked for
    // meanwhile has then moved CurrentPage on.
    m_parts.txtGoToPage->setText(QString::number(m_state.CurrentPage));
}

void PageNavigator::SetPageRange(qint32 page)
{
    // Worked out in 64 bits so that the test sees the true value: page 85899345 ends at 2147483625
    // and fits, while page 85899346 would end at 2147483650 and throws. The state is written only
    // after the test, so a failure leaves the old range whole.
    const qint64 last = qint64(page) * ThumbsPerPage;
    const qint64 first = firstThumbOfPage(page);
    if (last > std::numeric_limits<qint32>::max() || first < std::numeric_limits<qint32>::min())
        throw AutomationError::overflow();
    ControlState& s = m_state;
    s.LastThumb = qint32(last);
    s.FirstThumb = qint32(first);
    s.CurrentPage = page;
}

QString PageNavigator::statusLineText() const
{
    // TotalPages is a double, so it is printed in fixed notation without decimals; the default
    // format would turn 1234567 into 1.23457e+06.
    const ControlState& s = m_state;
    return QLatin1String("Total Pictures : ") + QString::number(s.TotalPictures) + QLatin1String(", ")
        + QLatin1String("Page : ") + QString::number(s.CurrentPage) + QLatin1String(" of ")
        + QString::number(s.TotalPages, 'f', 0) + QLatin1String(", ") + QLatin1String("Displaying : ")
        + QString::number(s.FirstThumb) + QLatin1String(" - ") + QString::number(s.LastThumb) + QLatin1String(", ")
        + QLatin1String("Selected : ") + QString::number(s.SelectedCell) + QLatin1String(" of ")
        + QString::number(s.SelectedTag);
}

void PageNavigator::UpdateStatusLine() { m_parts.StatusBar1->setPanelText(StatusPanel::StatusLine, statusLineText()); }

void PageNavigator::NavigatorClick(qint16 index)
{
    ControlState& s = m_state;
    const qint32 shownPage = s.CurrentPage;
    if (index == PreviousPage) {
        if (s.CurrentPage > 1)
            --s.CurrentPage;
    } else if (index == NextPage) {
        // A host may have left CurrentPage beyond the last page, so this sets it to the last page
        // instead of merely not counting up. With 4 pages, both 4 and 9 lead to page 4, which is
        // then shown again.
        if (s.CurrentPage >= s.TotalPages)
            s.CurrentPage = roundToLong(s.TotalPages);
        else
            ++s.CurrentPage;
    }
    try {
        ShowPage(s.CurrentPage);
    } catch (const AutomationError&) {
        // A host's page number whose range does not fit: the page stays as it was, and so
        // does CurrentPage, which the handler had already changed through the reference.
        s.CurrentPage = shownPage;
        return;
    }
    m_parts.txtGoToPage->setText(QString::number(s.CurrentPage));
    if (s.Sounds)
        m_operations.PlayResSound(PageTurnSound);
}

void PageNavigator::ControlKeyDown(short& keyCode, short& shift)
{
    // The key is tested only after the event has returned, so paging follows whatever code keyCode
    // holds by then.
    m_events.KeyDown(keyCode, shift);
    if (keyCode == KeyCodePageUp)
        NavigatorClick(PreviousPage);
    else if (keyCode == KeyCodePageDown)
        NavigatorClick(NextPage);
}

// Here page is a local copy, so a number changed by the host's handler reaches CurrentPage only
// through SetPageRange. After a failure there is nothing to restore, unlike in NavigatorClick.
void PageNavigator::showPageFromUser(qint32 page)
{
    try {
        ShowPage(page);
    } catch (const AutomationError&) {
        // Only a page whose range leaves 32 bits fails; such a page does not exist.
        showInvalidPage();
    }
}

void PageNavigator::showInvalidPage() { m_services.messageBox().show(QStringLiteral("Invalid page"), OKOnly, QString()); }

void PageNavigator::GoToFirstPage() { showPageFromUser(1); }

void PageNavigator::GoToLastPage() { showPageFromUser(roundToLong(m_state.TotalPages)); }

void PageNavigator::GoToOtherPage()
{
    const double current = Val(m_parts.txtGoToPage->Text());
    const QString answer = m_services.inputBox().ask(QStringLiteral("Enter page number"), QStringLiteral("Page?"),
                                                    QString::number(current, 'g', 15));
    if (answer.isEmpty())
        return;
    const double page = Val(answer);
    // Tested while still a double, so that roundToLong only receives values within 32 bits.
    if (page < std::numeric_limits<qint32>::min() || page > std::numeric_limits<qint32>::max()) {
        showInvalidPage();
        return;
    }
    showPageFromUser(roundToLong(page));
}

QVariant PageNavigator::GoToThumbNail(qint32& lPage, qint32 lThumb)
{
    ControlState& s = m_state;
    ConstituentParts& p = m_parts;
    if (lPage > s.PagesValue) {
        m_services.messageBox().show(QStringLiteral("invalid page."), OKOnly | Information, QStringLiteral("No Page"));
        return {};
    }
    if (lThumb > ThumbsPerPage) {
        m_services.messageBox().show(QStringLiteral("invalid thumb."), OKOnly | Information, QStringLiteral("No Thumb"));
        return {};
    }
    m_services.pointer().setCursorPos(QPoint(0, 0));
    m_operations.ShowThumbnailPage(Visibility::Shown);
    // The page is painted before the cell is checked, because the cells are made when the control
    // is first shown and their visibility counts as it is now. An error thrown below therefore
    // leaves the new page showing.
    ShowPage(lPage);
    // Cells 1 to 25 take the focus; element 0 is the hidden template and the rest do not exist.
    if (lThumb < 0 || !p.picThumbNail[size_t(lThumb)])
        throw AutomationError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(lThumb));
    if (lThumb == 0 || !p.picThumbNail[size_t(lThumb)]->isVisible())
        throw AutomationError(AutomationError::InvalidProcedureCall,
                              QStringLiteral("Invalid procedure call or argument: cell %1 cannot take the focus").arg(lThumb));
    p.picThumbNail[size_t(lThumb)]->setFocus(Qt::OtherFocusReason);
    p.tabContainer->setTab(TabPage::Thumbnails);
    return {};
}

void PageNavigator::GoToBoxGotFocus()
{
    TextBox* box = m_parts.txtGoToPage;
    SelectAllText(box);
    // A click that gives the focus places the caret right after: select again once the click
    // is handled, so that typing replaces the number whichever way the box was entered.
    QTimer::singleShot(0, box, [box] {
        // The focus may have moved on before the timer fires. With box as the timer's context, the
        // call is dropped if the box is destroyed first.
        if (box->hasFocus())
            SelectAllText(box);
    });
}

void PageNavigator::GoToBoxKeyPress(short& keyAscii) { FilterNumericKey(keyAscii); }

void PageNavigator::GoToBoxKeyDown(short& keyCode, short& /*shift*/)
{
    const QString text = m_parts.txtGoToPage->Text();
    if (keyCode != KeyCodeEnter || text.isEmpty())
        return;
    const double v = Val(text);
    // Compared before rounding, so with 4 pages 3.4 leads to page 3, but 4.4 and 0.6 are refused.
    if (v < 1 || v > m_state.TotalPages) {
        showInvalidPage();
        return;
    }
    showPageFromUser(roundToLong(v));
}

} // namespace vk
