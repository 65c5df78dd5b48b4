// SPDX-License-Identifier: MIT
#include "core/ControlServices.h"

#include "core/ControlLifetime.h"
#include "platform/QtFileDialog.h"
#include "platform/QtServices.h"
#include "platform/SharedThumbnailStore.h"

#include <type_traits>

namespace vk {

// Only the services a caller left empty are made.
struct ControlServices::QtImplementations {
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

// Returns the caller's service, which stays the caller's to keep alive, or makes a Qt one that own
// then holds. Either way the result is not null, and the code that dereferences it relies on that.
template <typename Interface, typename QtType>
Interface* chosen(Interface* given, std::unique_ptr<QtType>& own)
{
    if (given)
        return given;
    own = std::make_unique<QtType>();
    return own.get();
}

// The modal services run a nested event loop, in which anything may happen to the control:
// each call through a watched service ends with ControlDestroyed when the control is gone.
template <typename Interface> class Watched : public Interface {
public:
    // Keeps references only, so the control and the inner service must both exist whenever a call
    // starts.
    Watched(const QObject& control, Interface& inner) : m_control(control), m_inner(inner) {}

protected:
    // Takes the guard, runs the call, then checks. Once the call returns, this object may be gone
    // along with the control, so from there on only the locals guard and answer may be used, not
    // m_control or m_inner. An exception from the call itself passes straight through without the
    // check.
    template <typename Call> auto watch(Call&& call)
    {
        // On the stack: the watched service goes with the control it watches.
        const LifetimeGuard guard(m_control);
        // A void result cannot be stored in a variable, so the two cases are split at compile
        // time.
        if constexpr (std::is_void_v<decltype(call(m_inner))>) {
            call(m_inner);
            guard.check();
        } else {
            // Held in a local so that the check comes before the return; when the check throws,
            // the answer is dropped.
            auto answer = call(m_inner);
            guard.check();
            return answer;
        }
    }

private:
    const QObject& m_control;
    Interface& m_inner;
};

class WatchedMessageBox final : public Watched<MessageBoxService> {
public:
    using Watched::Watched;
    int show(const QString& prompt, int style, const QString& title) override
    {
        // Capturing by reference is enough, because watch runs the lambda before it returns.
        return watch([&](MessageBoxService& s) { return s.show(prompt, style, title); });
    }
};

class WatchedInputBox final : public Watched<InputBoxService> {
public:
    using Watched::Watched;
    QString ask(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        return watch([&](InputBoxService& s) { return s.ask(prompt, title, defaultText); });
    }
};

class WatchedPopupMenu final : public Watched<PopupMenuService> {
public:
    using Watched::Watched;
    void popup(MenuEntry& menu) override
    {
        // The lambda returns nothing, so this takes the void branch of watch; menu is not touched
        // after the call.
        watch([&](PopupMenuService& s) { s.popup(menu); });
    }
};

class WatchedDrag final : public Watched<DragService> {
public:
    using Watched::Watched;
    void startDrag(QWidget& source, QMimeData* data, const QImage& picture) override
    {
        // Passes data on without taking ownership, and touches neither source nor data afterwards,
        // since both may be gone by then.
        watch([&](DragService& s) { s.startDrag(source, data, picture); });
    }
};

class WatchedFileDialog final : public Watched<FileDialogService> {
public:
    using Watched::Watched;
    QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        // A file name chosen after the control was destroyed never reaches the caller: the check
        // throws first.
        return watch([&](FileDialogService& s) { return s.getSaveFileName(title, folder, filter); });
    }
    QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        return watch([&](FileDialogService& s) { return s.getOpenFileName(title, folder, filter); });
    }
};

} // namespace

// Wraps just the five modal services. Its constructor dereferences their pointers, so all five
// must be set by then.
struct ControlServices::WatchedServices {
    WatchedServices(const QObject& control, const Services& s)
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

// The order matters: fill m_inUse, wrap it, then set up the decode pool on the worker threads.
ControlServices::ControlServices(const QObject& control, const Services& given)
    : m_own(std::make_unique<QtImplementations>())
{
    QtImplementations& own = *m_own;
    m_inUse.messageBox = chosen(given.messageBox, own.messageBox);
    m_inUse.inputBox = chosen(given.inputBox, own.inputBox);
    m_inUse.popupMenu = chosen(given.popupMenu, own.popupMenu);
    m_inUse.pointer = chosen(given.pointer, own.pointer);
    m_inUse.keySender = chosen(given.keySender, own.keySender);
    m_inUse.shell = chosen(given.shell, own.shell);
    m_inUse.sound = chosen(given.sound, own.sound);
    m_inUse.drag = chosen(given.drag, own.drag);
    m_inUse.fileDialog = chosen(given.fileDialog, own.fileDialog);
    // Must follow the assignments above, because the wrappers bind to the services found in
    // m_inUse at this moment.
    m_watched = std::make_unique<WatchedServices>(control, m_inUse);

    // At least two threads, so that one slow picture never holds up the whole page.
    m_workers.setMaxThreadCount(PictureDecodePool::defaultThreadCount());
    // Reads the budget from given because m_thumbnails is copied only on the next line.
    m_decodePool = std::make_unique<PictureDecodePool>(m_workers, given.thumbnails.decodeBudgetBytes);
    m_thumbnails = given.thumbnails;
    m_decodePool->memoryCache().setCapacity(m_thumbnails.memoryCacheBytes);
    m_decodePool->setEmbeddedThumbnailsAllowed(m_thumbnails.embeddedThumbnails);
    m_decodePool->setPictureKinds(m_thumbnails.pictureKinds);
    // Without this setting no store is created or handed to the pool.
    if (m_thumbnails.sharedStore)
        m_decodePool->setSharedStore(std::make_unique<SharedThumbnailStore>(m_thumbnails.sharedStoreFolder));
}

// Defined here because the unique_ptr members need the complete nested types to delete them.
// Members go in reverse order of declaration, so the wrappers go before the Qt services they refer
// to.
ControlServices::~ControlServices() = default;

// Applies the same picture kinds and embedded thumbnail setting that the constructor gave the
// decode pool, so both routes treat a file alike; change them together.
Picture ControlServices::openPicture(const File& file) const
{
    Picture picture = Picture::tryLoad(file, nullptr, m_thumbnails.pictureKinds);
    picture.setEmbeddedThumbnailAllowed(m_thumbnails.embeddedThumbnails);
    return picture;
}

// These five hand out the wrappers, not the services in m_inUse, so a caller must let
// ControlDestroyed pass up to guardPublicCall or partHandler.
MessageBoxService& ControlServices::messageBox() { return m_watched->messageBox; }
InputBoxService& ControlServices::inputBox() { return m_watched->inputBox; }
PopupMenuService& ControlServices::popupMenu() { return m_watched->popupMenu; }
DragService& ControlServices::drag() { return m_watched->drag; }
FileDialogService& ControlServices::fileDialog() { return m_watched->fileDialog; }

} // namespace vk
