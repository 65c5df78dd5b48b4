// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"
#include "platform/PictureDecodePool.h"
#include "platform/Services.h"

#include <QThreadPool>
#include <memory>

class QObject;

namespace vk {

// The outside world as one control instance sees it: the services it was given (the Qt
// implementations for any left empty) and its worker threads, which serve both the scan's
// attribute reads and the page decodes. The modal services (dialogs, menus, dragging) are
// watched: when the control is destroyed while one is open, the call throws ControlDestroyed
// on its return.
class ControlServices {
public:
    ControlServices(const QObject& control, const Services& given);
    ~ControlServices();
    ControlServices(const ControlServices&) = delete;
    ControlServices& operator=(const ControlServices&) = delete;

    MessageBoxService& messageBox();
    InputBoxService& inputBox();
    PopupMenuService& popupMenu();
    PointerService& pointer() { return *m_inUse.pointer; }
    KeySender& keySender() { return *m_inUse.keySender; }
    ShellService& shell() { return *m_inUse.shell; }
    SoundService& sound() { return *m_inUse.sound; }
    DragService& drag();
    FileDialogService& fileDialog();

    QThreadPool& workers() { return m_workers; }
    PictureDecodePool& decodePool() { return *m_decodePool; }
    const ThumbnailSettings& thumbnails() const { return m_thumbnails; }
    // A listed picture opened to be drawn as this control draws pictures: from the thumbnail
    // stored in its file only when the settings allow it. Null when it cannot be opened.
    Picture openPicture(const File& file) const;

private:
    struct QtImplementations;
    struct WatchedServices;

    std::unique_ptr<QtImplementations> m_own;
    Services m_inUse;
    std::unique_ptr<WatchedServices> m_watched;
    ThumbnailSettings m_thumbnails;
    QThreadPool m_workers;
    std::unique_ptr<PictureDecodePool> m_decodePool; // finishes its decodes before the threads go
};

} // namespace vk
