// SPDX-License-Identifier: MIT
#include "control/ControlServices.h"

#include "control/ControlLifetime.h"
#include "platform/QtFileDialog.h"
#include "platform/QtServices.h"

namespace vk {

// Only the services a caller left empty are made.
struct ControlServices::QtImplementations {
    // These pointers own the services made here. m_inUse and the wrappers in Watched refer to them
    // without owning them, so this struct has to live as long as either is used.
    std::unique_ptr<QtMessageBox> messageBox;
    std::unique_ptr<QtInputBox> inputBox;
    std::unique_ptr<QtPopupMenu> popupMenu;
    std::unique_ptr<QtPointer> pointer;
    std::unique_ptr<QtKeySender> keySender;
    std::unique_ptr<QtShell> shell;
    std::unique_ptr<QtSound> sound;
    std::unique_ptr<QtDrag> drag;
    std::unique_ptr<QtFileDialog> fileDialog;
};

namespace {

// Returns the caller's service when there is one and leaves `own` empty. Otherwise it makes the Qt
// one, which `own` keeps and deletes. The returned pointer never carries ownership, so a given
// service must outlive its use here.
template <typename Interface, typename QtType>
Interface* chosen(Interface* given, std::unique_ptr<QtType>& own)
{
    if (given)
        return given;
    own = std::make_unique<QtType>();
    return own.get();
}

// The modal services run a nested event loop, in which anything may happen to the control.
class WatchedMessageBox final : public MessageBoxService {
public:
    WatchedMessageBox(const QObject& control, MessageBoxService& inner) : m_control(control), m_inner(inner) {}
    int show(const QString& prompt, int style, const QString& title) override
    {
        // The guard is taken before the inner call, while the control still exists. After the
        // nested loop only the locals are used, since this wrapper may have gone together with the
        // control. check() comes before the return, so an answer is not handed on for a control
        // that was destroyed meanwhile.
        const LifetimeGuard guard(m_control);
        const int answer = m_inner.show(prompt, style, title);
        guard.check();
        return answer;
    }

private:
    // Both are plain references: the control and the inner service must exist whenever a call
    // starts.
    const QObject& m_control;
    MessageBoxService& m_inner;
};

class WatchedInputBox final : public InputBoxService {
public:
    WatchedInputBox(const QObject& control, InputBoxService& inner) : m_control(control), m_inner(inner) {}
    QString ask(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        const LifetimeGuard guard(m_control);
        // The answer is held in a local, so it does not depend on the wrapper once the nested loop
        // has ended.
        QString answer = m_inner.ask(prompt, title, defaultText);
        guard.check();
        return answer;
    }

private:
    const QObject& m_control;
    InputBoxService& m_inner;
};

class WatchedPopupMenu final : public PopupMenuService {
public:
    WatchedPopupMenu(const QObject& control, PopupMenuService& inner) : m_control(control), m_inner(inner) {}
    void popup(MenuEntry& menu) override
    {
        const LifetimeGuard guard(m_control);
        m_inner.popup(menu);
        guard.check();
    }

private:
    const QObject& m_control;
    PopupMenuService& m_inner;
};

class WatchedDrag final : public DragService {
public:
    WatchedDrag(const QObject& control, DragService& inner) : m_control(control), m_inner(inner) {}
    // `data` goes straight on to the inner service; the wrapper neither keeps nor deletes it.
    void startDrag(QWidget& source, QMimeData* data, const QImage& picture) override
    {
        const LifetimeGuard guard(m_control);
        m_inner.startDrag(source, data, picture);
        guard.check();
    }

private:
    const QObject& m_control;
    DragService& m_inner;
};

class WatchedFileDialog final : public FileDialogService {
public:
    WatchedFileDialog(const QObject& control, FileDialogService& inner) : m_control(control), m_inner(inner) {}
    QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        const LifetimeGuard guard(m_control);
        QString answer = m_inner.getSaveFileName(title, folder, filter);
        guard.check();
        return answer;
    }
    // Guarded separately from the save dialog, because each call needs a guard that begins before
    // its own nested loop.
    QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        const LifetimeGuard guard(m_control);
        QString answer = m_inner.getOpenFileName(title, folder, filter);
        guard.check();
        return answer;
    }

private:
    const QObject& m_control;
    FileDialogService& m_inner;
};

} // namespace

// Wraps the five services that can run a nested event loop. The constructor dereferences their
// pointers, so all five must be set in `s` beforehand.
struct ControlServices::Watched {
    Watched(const QObject& control, const Services& s)
        : messageBox(control, *s.messageBox), inputBox(control, *s.inputBox), popupMenu(control, *s.popupMenu),
          drag(control, *s.drag), fileDialog(control, *s.fileDialog)
    {
    }
    WatchedMessageBox messageBox;
    WatchedInputBox inputBox;
    WatchedPopupMenu popupMenu;
    WatchedDrag drag;
    WatchedFileDialog fileDialog;
};

// Works in two layers: m_inUse gets the real services, then the watched wrappers are built on top
// of them.
ControlServices::ControlServices(const QObject& control, const Services& given)
    : m_own(std::make_unique<QtImplementations>())
{
    QtImplementations& own = *m_own;
    // If the caller gives only a message box, own.messageBox stays null, m_inUse.messageBox is the
    // caller's, and the other eight services are made here.
    m_inUse.messageBox = chosen(given.messageBox, own.messageBox);
    m_inUse.inputBox = chosen(given.inputBox, own.inputBox);
    m_inUse.popupMenu = chosen(given.popupMenu, own.popupMenu);
    m_inUse.pointer = chosen(given.pointer, own.pointer);
    m_inUse.keySender = chosen(given.keySender, own.keySender);
    m_inUse.shell = chosen(given.shell, own.shell);
    m_inUse.sound = chosen(given.sound, own.sound);
    m_inUse.drag = chosen(given.drag, own.drag);
    m_inUse.fileDialog = chosen(given.fileDialog, own.fileDialog);
    // Must follow the choices above, as the wrappers bind to what m_inUse points at now. The
    // pointer, key sender, shell and sound services get no wrapper.
    m_watched = std::make_unique<Watched>(control, m_inUse);
    m_messageBox = &m_watched->messageBox;
    m_inputBox = &m_watched->inputBox;
    m_popupMenu = &m_watched->popupMenu;
    m_drag = &m_watched->drag;
    m_fileDialog = &m_watched->fileDialog;

    // At least two threads, so that one slow picture never holds up the whole page.
    m_workers.setMaxThreadCount(PictureDecodePool::defaultThreadCount());
    m_decodePool = std::make_unique<PictureDecodePool>(m_workers);
}

// Defined here because QtImplementations and Watched are complete types only in this file, and
// deleting them needs the complete types.
ControlServices::~ControlServices() = default;

} // namespace vk
