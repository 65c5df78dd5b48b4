// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace vk {

class HostEvents;
class SoundService;
struct ConstituentParts;
struct ControlState;

// The control's sounds: playing the library's clips and switching them on and off.
class Sounds : public QObject {
    Q_OBJECT
public:
    // Follows the thumbnail menu's sounds entry.
    Sounds(ControlState& state, ConstituentParts& parts, HostEvents& events, SoundService& player);

    void PlayResSound(qint32 id);
    // Inverts Sounds as the property does, announcing it, and flips the entry's caption.
    void ToggleSounds();

private:
    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
    SoundService& m_player;
};

} // namespace vk
