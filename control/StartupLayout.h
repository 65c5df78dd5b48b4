// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace vk {

struct ControlContext;

// Lays the control out each time it is shown: the tab container, the thumbnail area with its
// 25 cells and their bookmark frames, the navigator and basket strips, the status bar and the
// toolbar, with the settings applied to tabs, menu entries and toolbar buttons; then tab 0.
// A later showing places again what the first one made and creates nothing twice.
class StartupLayout : public QObject {
    Q_OBJECT
public:
    explicit StartupLayout(ControlContext& context);

    void connectParts();
    void run();

    void SetupFrame();
    void SetupThumbArea();
    void CreateThumbCells();
    void SetupTabThumbnails();
    void SetupTabFiles();
    void SetupTabBasket();
    void SetupTabBookmarks();
    void LoadUserMenuItems();
    void SetupZoom();

private:
    void userMenuItemChosen(int item);

    ControlContext& m_context;
};

} // namespace vk
