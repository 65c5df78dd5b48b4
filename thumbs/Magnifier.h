// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace vk {

class ControlServices;
struct ConstituentParts;
struct ControlState;

// The selected picture enlarged over the whole grid, and the magnifier mode in which a right
// press shows it.
class Magnifier : public QObject {
    Q_OBJECT
public:
    // Follows the magnifier's double click and Space key, its Escape key with today's keys, and
    // its menu entry.
    Magnifier(ControlState& state, ConstituentParts& parts, const ControlServices& services);

    // Lays the magnifier over the grid with CurrentFile stretched over it, decoded at the
    // magnifier's own size, and gives it the focus. Nothing without a file; a file that cannot
    // be drawn leaves the magnifier plain.
    void ShowMagnifier();
    // Hides the magnifier and gives the focus back to the selected cell, if there is one.
    void HideMagnifier();
    void ToggleMagnifierMode();
    // Leaves magnifier mode (through the menu entry when the entry turned it on, so the entry
    // keeps telling the mode) and hides the magnifier if it is shown.
    void LeaveMagnifierMode();
    // With today's keys, the toolbar's magnifier button stays pressed while the mode is on.
    void showMode();

private:

    ControlState& m_state;
    ConstituentParts& m_parts;
    const ControlServices& m_services;
};

} // namespace vk
