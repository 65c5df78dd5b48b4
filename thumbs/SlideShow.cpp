// SPDX-License-Identifier: MIT
#include "thumbs/SlideShow.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "core/SharedOperations.h"

namespace vk {

SlideShow::SlideShow(ControlState& state, ConstituentParts& parts, SharedOperations& operations)
    : m_state(state), m_parts(parts), m_operations(operations)
{
    connect(m_parts.tmrSlideShow, &QTimer::timeout, this, partHandler([this](auto&&...) { Tick(); }));
    connect(m_parts.mnuThumbNailPreviewSlideShow, &MenuEntry::Click, this, partHandler([this] { ToggleSlideShow(); }));
    // Double clicks on the other panels are ignored.
    connect(m_parts.StatusBar1, &StatusBar::PanelDblClick, this, partHandler([this](int panel) {
                if (panel == StatusPanel::SlideShow)
                    StopSlideShow();
            }));
}

void SlideShow::ToggleSlideShow()
{
    MenuEntry* entry = m_parts.mnuThumbNailPreviewSlideShow;
    entry->setChecked(!entry->Checked());
    // SlideShowOn decides between stopping and starting, not the entry's check mark.
    if (m_state.SlideShowOn) {
        StopSlideShow();
        return;
    }
    // The first page turn comes only after a full interval. The seconds are not reset here, so a
    // show stopped at 30 goes on to 40 at its next tick.
    m_parts.tmrSlideShow->start(TickMilliseconds);
    m_state.SlideShowOn = true;
}

void SlideShow::StopSlideShow()
{
    // An interval of 0 is the stopped timer.
    m_parts.tmrSlideShow->stop();
    m_parts.tmrSlideShow->setInterval(0);
    m_state.SlideShowOn = false;
}

void SlideShow::Tick()
{
    // SlideShowTicks holds seconds, not a number of ticks: a value of 20 becomes 30 and the panel
    // reads "30 seconds."
    m_state.SlideShowTicks += SecondsPerTick;
    m_parts.StatusBar1->setPanelText(StatusPanel::SlideShow,
                                     QString::number(m_state.SlideShowTicks) + QLatin1String(" seconds."));
    // Painted at once instead of waiting for the event loop, so the new count is on screen before
    // the page turn begins its work.
    m_parts.StatusBar1->repaint();
    m_operations.NavigatorClick(NextPage);
}

} // namespace vk
