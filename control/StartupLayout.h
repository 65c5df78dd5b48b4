// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

class SharedOperations;
struct ConstituentParts;
struct ControlState;

// The room the laid-out parts take, in twips: the tab container holds every one of them.
inline constexpr int LaidOutWidth = 12100;
inline constexpr int LaidOutHeight = 10400;
// The control's design size in twips: the laid-out parts and a white margin.
inline constexpr int DesignWidth = 13545;
inline constexpr int DesignHeight = 10830;

// Lays the control out each time it is shown: the tab container, the thumbnail area with its
// 25 cells and their bookmark frames, the navigator and basket strips, the status bar and the
// toolbar, with the settings applied to tabs, menu entries and toolbar buttons; then tab 0.
// A later showing places again what the first one made and creates nothing twice.
class StartupLayout {
public:
    StartupLayout(const ControlState& state, ConstituentParts& parts, SharedOperations& operations);

    void run();

    void SetupFrame();
    void SetupThumbArea();
    void SetupTabThumbnails();
    void SetupTabFiles();
    void SetupTabBasket();
    void SetupTabBookmarks();
    void SetupZoom();

private:
    const ControlState& m_state;
    ConstituentParts& m_parts;
    SharedOperations& m_operations;
};

} // namespace vk
