// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"

#include "catalogue/PageLayout.h"
#include "catalogue/PagePainter.h"
#include "common/basCommonA.h"
#include "common/basTextBoxA.h"
#include "control/ControlContext.h"
#include "control/ctlThumbViewA.h"
#include "lists/TabPages.h"
#include "platform/Automation.h"
#include "platform/AutomationError.h"
#include "platform/Services.h"
#include "thumbs/basResSoundA.h"

#include <QTimer>
#include <limits>

namespace vk {

namespace {
constexpr short KeyEnter = 13;
constexpr short KeyPageUp = 33;
constexpr short KeyPageDown = 34;
constexpr qint32 NavigatorSound = 106;
} // namespace

PageNavigator::PageNavigator(ControlContext& context) : m_context(context) {}

void PageNavigator::connectParts()
{
    ConstituentParts& p = m_context.parts;
    connect(p.cmdPageNavigator[0], &GraphicalButton::Click, this, [this] { NavigatorClick(0); });
    connect(p.cmdPageNavigator[1], &GraphicalButton::Click, this, [this] { NavigatorClick(1); });
    connect(p.txtGoToPage, &TextBox::GotFocus, this, [this] { GoToBoxGotFocus(); });
    connect(p.txtGoToPage, &TextBox::KeyPress, this, [this](short& keyAscii) { GoToBoxKeyPress(keyAscii); });
    connect(p.txtGoToPage, &TextBox::KeyDown, this, [this](short& keyCode, short& shift) { GoToBoxKeyDown(keyCode, shift); });
    connect(p.mnuThumbNailPreviewGotoFP, &MenuEntry::Click, this, [this] { GoToFirstPage(); });
    connect(p.mnuThumbNailPreviewGotoPP, &MenuEntry::Click, this, [this] { NavigatorClick(0); });
    connect(p.mnuThumbNailPreviewGotoNP, &MenuEntry::Click, this, [this] { NavigatorClick(1); });
    connect(p.mnuThumbNailPreviewGotoLP, &MenuEntry::Click, this, [this] { GoToLastPage(); });
    connect(p.mnuThumbNailPreviewGotoOtherPage, &MenuEntry::Click, this, [this] { GoToOtherPage(); });
}

void PageNavigator::ShowPage(qint32& page)
{
    emit m_context.control.OnPageSelection(page);
    SetPageRange(page);
    m_context.painter->PaintPage();
    UpdateStatusLine();
    m_context.painter->ShowBookmarkFrames();
    m_context.parts.txtGoToPage->setText(QString::number(m_context.state.CurrentPage));
}

void PageNavigator::SetPageRange(qint32 page)
{
    const qint64 last = qint64(page) * ThumbsPerPage;
    const qint64 first = last - ThumbsPerPage;
    if (last > std::numeric_limits<qint32>::max() || first < std::numeric_limits<qint32>::min())
        throw AutomationError::overflow();
    ControlState& s = m_context.state;
    s.LastThumb = qint32(last);
    s.FirstThumb = first == 0 ? 1 : qint32(first);
    s.CurrentPage = page;
}

QString PageNavigator::statusLineText() const
{
    const ControlState& s = m_context.state;
    return QLatin1String("Total Pictures : ") + QString::number(s.TotalPictures) + QLatin1String(", ")
        + QLatin1String("Page : ") + QString::number(s.CurrentPage) + QLatin1String(" of ")
        + QString::number(s.TotalPages, 'f', 0) + QLatin1String(", ") + QLatin1String("Displaying : ")
        + QString::number(s.FirstThumb) + QLatin1String(" - ") + QString::number(s.LastThumb) + QLatin1String(", ")
        + QLatin1String("Selected : ") + QString::number(s.SelectedCell) + QLatin1String(" of ")
        + QString::number(s.SelectedTag);
}

void PageNavigator::UpdateStatusLine() { m_context.parts.StatusBar1->setPanelText(3, statusLineText()); }

void PageNavigator::NavigatorClick(qint16 index)
{
    ControlState& s = m_context.state;
    const qint32 shownPage = s.CurrentPage;
    if (index == 0) {
        if (s.CurrentPage > 1)
            --s.CurrentPage;
    } else if (index == 1) {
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
    m_context.parts.txtGoToPage->setText(QString::number(s.CurrentPage));
    if (s.Sounds)
        PlayResSound(NavigatorSound);
}

void PageNavigator::ControlKeyDown(short& keyCode, short& shift)
{
    emit m_context.control.KeyDown(keyCode, shift);
    if (keyCode == KeyPageUp)
        NavigatorClick(0);
    else if (keyCode == KeyPageDown)
        NavigatorClick(1);
}

void PageNavigator::showPageFromUser(qint32 page)
{
    try {
        ShowPage(page);
    } catch (const AutomationError&) {
        // Only a page whose range leaves 32 bits fails; such a page does not exist.
        services().messageBox->show(QStringLiteral("Invalid page"), OKOnly, QString());
    }
}

void PageNavigator::GoToFirstPage() { showPageFromUser(1); }

void PageNavigator::GoToLastPage() { showPageFromUser(roundToLong(m_context.state.TotalPages)); }

void PageNavigator::GoToOtherPage()
{
    const double current = Val(m_context.parts.txtGoToPage->Text());
    const QString answer = services().inputBox->ask(QStringLiteral("Enter page number"), QStringLiteral("Page?"),
                                                    QString::number(current, 'g', 15));
    if (answer.isEmpty())
        return;
    const double page = Val(answer);
    if (page < std::numeric_limits<qint32>::min() || page > std::numeric_limits<qint32>::max()) {
        services().messageBox->show(QStringLiteral("Invalid page"), OKOnly, QString());
        return;
    }
    showPageFromUser(roundToLong(page));
}

QVariant PageNavigator::GoToThumbNail(qint32& lPage, qint32 lThumb)
{
    ControlState& s = m_context.state;
    ConstituentParts& p = m_context.parts;
    if (lPage > s.PagesValue) {
        services().messageBox->show(QStringLiteral("invalid page."), OKOnly | Information, QStringLiteral("No Page"));
        return {};
    }
    if (lThumb > ThumbsPerPage) {
        services().messageBox->show(QStringLiteral("invalid thumb."), OKOnly | Information, QStringLiteral("No Thumb"));
        return {};
    }
    services().pointer->setCursorPos(QPoint(0, 0));
    ShowThumbnailPage(m_context, true);
    ShowPage(lPage);
    // Cells 1 to 25 take the focus; element 0 is the hidden template and the rest do not exist.
    if (lThumb < 0 || !p.picThumbNail[size_t(lThumb)])
        throw AutomationError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(lThumb));
    if (lThumb == 0 || !p.picThumbNail[size_t(lThumb)]->isVisible())
        throw AutomationError(AutomationError::InvalidProcedureCall,
                              QStringLiteral("Invalid procedure call or argument: cell %1 cannot take the focus").arg(lThumb));
    p.picThumbNail[size_t(lThumb)]->setFocus(Qt::OtherFocusReason);
    p.tabContainer->setTab(0);
    return {};
}

void PageNavigator::GoToBoxGotFocus()
{
    TextBox* box = m_context.parts.txtGoToPage;
    SelectAllText(box);
    // A click that gives the focus places the caret right after: select again once the click
    // is handled, so that typing replaces the number whichever way the box was entered.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus())
            SelectAllText(box);
    });
}

void PageNavigator::GoToBoxKeyPress(short& keyAscii) { FilterNumericKey(keyAscii); }

void PageNavigator::GoToBoxKeyDown(short& keyCode, short& /*shift*/)
{
    const QString text = m_context.parts.txtGoToPage->Text();
    if (keyCode != KeyEnter || text.isEmpty())
        return;
    const double v = Val(text);
    if (v < 1 || v > m_context.state.TotalPages) {
        services().messageBox->show(QStringLiteral("Invalid page"), OKOnly, QString());
        return;
    }
    showPageFromUser(roundToLong(v));
}

} // namespace vk
