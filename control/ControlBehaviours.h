// SPDX-License-Identifier: MIT
#pragma once

#include "core/SharedOperations.h"

#include <memory>

// Declares the owner of one control's behaviours, which is also the switchboard between them.
// Behaviours see it as SharedOperations and so need no knowledge of each other's types, while the
// facade can also reach several of them directly through the accessors. The behaviours live and
// die with this object; the state, parts and services are only referred to and belong to whoever
// creates it.
class QWidget;

namespace vk {

class Basket;
class BalloonToolTip;
class Bookmarks;
class BookmarkFile;
class ControlServices;
class FolderScanner;
class HostEvents;
class ContextMenus;
class InputPreview;
class ListViews;
class Magnifier;
class Preview;
class SizeFollowingLayout;
class SlideShow;
class Sounds;
class ThumbCells;
class ToolbarButtons;
class PageNavigator;
class PagePainter;
class StartupLayout;
class TabPages;
class UserMenu;
struct ConstituentParts;
struct ControlState;

// The behaviours of one control, each made with just what it needs, and the shared operations
// through which they reach each other. The facade on top calls into them; none of them knows
// the facade.
class ControlBehaviours final : public SharedOperations {
public:
    // The control, state, parts, events and services must all outlive this object, since it and
    // its behaviours work on them by reference.
    ControlBehaviours(QWidget& control, ControlState& state, ConstituentParts& parts, HostEvents& events,
                      ControlServices& services);
    // Defined in the source file, where the behaviours are complete types: unique_ptr cannot
    // delete a class that is only forward declared, as they are here.
    ~ControlBehaviours();
    // Behaviours hold a reference to this very object, so those of a copy would have to be made
    // anew to call the copy and not the original.
    ControlBehaviours(const ControlBehaviours&) = delete;
    ControlBehaviours& operator=(const ControlBehaviours&) = delete;

    ControlState& state;
    ConstituentParts& parts;
    ControlServices& services;

    // The accessors dereference without a test, which holds because the constructor fills each of
    // these pointers. They must not be used while it is still running.
    FolderScanner& scanner() { return *m_scanner; }
    PageNavigator& navigator() { return *m_navigator; }
    Basket& basket() { return *m_basket; }
    Bookmarks& bookmarks() { return *m_bookmarks; }
    BookmarkFile& bookmarkFile() { return *m_bookmarkFile; }
    UserMenu& userMenu() { return *m_userMenu; }
    BalloonToolTip& toolTip() { return *m_toolTip; }
    StartupLayout& layout() { return *m_layout; }
    Magnifier& magnifier() { return *m_magnifier; }
    SlideShow& slideShow() { return *m_slideShow; }
    Sounds& sounds() { return *m_sounds; }

    void ShowPage(qint32& page) override;
    void UpdateStatusLine() override;
    void ControlKeyDown(short& keyCode, short& shift) override;
    void NavigatorClick(qint16 index) override;
    void CreateThumbCells() override;
    void ShowMagnifier() override;
    void HideMagnifier() override;
    void ToggleMagnifierMode() override;
    void LeaveMagnifierMode() override;
    void ShowMagnifierMode() override;
    void PreviewFile(const QString& path) override;
    void ToggleSlideShow() override;
    void ToggleSounds() override;
    void AddBookmark() override;
    void GoToThumbNail(qint32& page, qint32 thumb) override;
    void RefreshFolder() override;
    void RemoveChosenBasketItem() override;
    void RemoveBookmark() override;
    void PaintPage() override;
    void CatalogueChanged() override;
    void ShowThumbnailPage(Visibility visibility) override;
    void ShowBasketBitmap(int bitmapId) override;
    void ShowBookmarkFrames() override;
    void LoadUserMenuItems() override;
    void PlayResSound(qint32 id) override;

private:
    // The pictures drawn again at the sizes a new layout scale gave their boxes.
    void RedrawPictures();

    // The order matters: members are built from the top down and destroyed from the bottom up, so
    // a behaviour may rely on those above it in its constructor and destructor, but not on those
    // below. The initialiser list in the source file keeps the same order.
    std::unique_ptr<PagePainter> m_painter;
    std::unique_ptr<Sounds> m_sounds;
    std::unique_ptr<Magnifier> m_magnifier;
    std::unique_ptr<Preview> m_preview;
    std::unique_ptr<SlideShow> m_slideShow;
    // Not called from this class once made; the pointer just keeps it alive. The same goes for
    // m_menus and m_inputPreview, so an apparently idle member must not be dropped.
    std::unique_ptr<ToolbarButtons> m_toolbar;
    std::unique_ptr<ThumbCells> m_cells;
    std::unique_ptr<TabPages> m_tabs;
    std::unique_ptr<Basket> m_basket;
    std::unique_ptr<Bookmarks> m_bookmarks;
    std::unique_ptr<BookmarkFile> m_bookmarkFile;
    std::unique_ptr<UserMenu> m_userMenu;
    std::unique_ptr<BalloonToolTip> m_toolTip;
    std::unique_ptr<ListViews> m_lists;
    std::unique_ptr<ContextMenus> m_menus;
    std::unique_ptr<PageNavigator> m_navigator;
    std::unique_ptr<FolderScanner> m_scanner;
    std::unique_ptr<StartupLayout> m_layout;
    std::unique_ptr<InputPreview> m_inputPreview;
    // Only while the layout follows the control's size.
    std::unique_ptr<SizeFollowingLayout> m_following;
};

} // namespace vk
