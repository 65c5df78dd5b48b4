// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"

#include <QObject>

namespace vk {

class ControlServices;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// The commands of the context menus that act through the shell or on the catalogue, and the
// status bar's Properties double click. Each acts on its menu's own file and does nothing
// without one; the other entries belong to the behaviours they work (basket, bookmarks,
// magnifier, slide show, sounds, preview, page navigation).
class ContextMenus : public QObject {
    Q_OBJECT
public:
    ContextMenus(const ControlState& state, ConstituentParts& parts, ControlServices& services,
                 SharedOperations& operations);

    // Opens the file with the desktop's application for it; nothing without a file.
    void OpenFile(const FilePtr& file);
    // Shows the file's properties; nothing without a file.
    void ShowProperties(const FilePtr& file);

private:
    const ControlState& m_state;
    ControlServices& m_services;
};

} // namespace vk
