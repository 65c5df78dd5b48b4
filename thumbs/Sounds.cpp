// SPDX-License-Identifier: MIT
#include "thumbs/Sounds.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "core/HostEvents.h"
#include "thumbs/basResSoundA.h"

namespace vk {

namespace {
const QString SoundsOnCaption = QStringLiteral("&Sounds On");
const QString SoundsOffCaption = QStringLiteral("&Sounds Off");
} // namespace

Sounds::Sounds(ControlState& state, ConstituentParts& parts, HostEvents& events, SoundService& player)
    : m_state(state), m_parts(parts), m_events(events), m_player(player)
{
    connect(m_parts.mnuThumbNailPreviewSounds, &MenuEntry::Click, this, partHandler([this] { ToggleSounds(); }));
}

// The vk:: is needed: without it the name would find this method itself, which takes no player.
void Sounds::PlayResSound(qint32 id) { vk::PlayResSound(m_player, id); }

void Sounds::ToggleSounds()
{
    MenuEntry* entry = m_parts.mnuThumbNailPreviewSounds;
    entry->setChecked(!entry->Checked());
    m_state.Sounds = !m_state.Sounds;
    // Announced after the flag has changed, so that a listener reading it back gets the new value.
    m_events.PropertyChanged(QStringLiteral("Sounds"));
    // One chain, so that a caption just set is not turned back by the other test. A caption that
    // is neither text is left alone.
    if (entry->Caption() == SoundsOnCaption)
        entry->setCaption(SoundsOffCaption);
    else if (entry->Caption() == SoundsOffCaption)
        entry->setCaption(SoundsOnCaption);
}

} // namespace vk
