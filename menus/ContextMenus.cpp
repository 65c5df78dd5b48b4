// SPDX-License-Identifier: MIT
#include "menus/ContextMenus.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "core/SharedOperations.h"
#include "menus/ShellActions.h"

namespace vk {

// Connects menu entries and the status bar to their actions when the object is constructed. Open
// and Properties go to the shell with a file's path, while refreshing and bookmarking go to the
// shared operations. The handlers look up the current file or the list's file in the state at the
// moment of the click, so a later change of selection needs no new connection.
ContextMenus::ContextMenus(const ControlState& state, ConstituentParts& parts, ControlServices& services,
                           SharedOperations& operations)
    : m_state(state), m_services(services)
{
    const auto on = [this](MenuEntry* entry, auto action) { connect(entry, &MenuEntry::Click, this, partHandler(action)); };
    // The handlers keep this pointer, so `operations` must outlive the connections.
    SharedOperations* ops = &operations;
    on(parts.mnuThumbNailOpen, [this] { OpenFile(m_state.CurrentFile); });
    on(parts.mnuThumbNailProperties, [this] { ShowProperties(m_state.CurrentFile); });
    on(parts.mnuThumbNailRefresh, [ops] { ops->RefreshFolder(); });
    on(parts.mnuThumbNailPreviewBookmark, [ops] { ops->AddBookmark(); });
    on(parts.mnuFilesOpen, [this] { OpenFile(m_state.FilesListFile); });
    on(parts.mnuFilesProperties, [this] { ShowProperties(m_state.FilesListFile); });
    connect(parts.StatusBar1, &StatusBar::PanelDblClick, this, partHandler([this](int panel) {
                // Double clicks on the other panels are ignored.
                if (panel == StatusPanel::Progress)
                    ShowProperties(m_state.CurrentFile);
            }));
}

void ContextMenus::OpenFile(const FilePtr& file)
{
    if (file)
        OpenPictureFile(m_services, file->Path());
}

void ContextMenus::ShowProperties(const FilePtr& file)
{
    if (file)
        ShowPictureProperties(m_services, file->Path());
}

} // namespace vk
