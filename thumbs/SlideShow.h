// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace vk {

class SharedOperations;
struct ConstituentParts;
struct ControlState;

// Turns the pages on its own every ten seconds, counting the seconds in status panel 2.
class SlideShow : public QObject {
    Q_OBJECT
public:
    static constexpr int TickMilliseconds = 10000;
    static constexpr qint32 SecondsPerTick = 10;

    // Follows the timer, its menu entry and a double click on status panel 2.
    SlideShow(ControlState& state, ConstituentParts& parts, SharedOperations& operations);

    void ToggleSlideShow();
    // One tick: ten seconds more, shown at once, then the next page.
    void Tick();
    // Stops without touching the menu entry's check mark; the panel keeps its text.
    void StopSlideShow();

private:
    ControlState& m_state;
    ConstituentParts& m_parts;
    SharedOperations& m_operations;
};

} // namespace vk
