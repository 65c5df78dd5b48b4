// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Visibility.h"

#include <QString>

namespace vk {

// The page navigator's two buttons, by their index.
enum NavigatorButton : qint16 { PreviousPage = 0, NextPage = 1 };

// The operations one behaviour asks of another. Each behaviour is given this interface at
// construction and never sees the others, nor the control's facade. A call may yield or raise
// host events, and so may throw ControlDestroyed.
class SharedOperations {
public:
    // Page navigation: raises OnPageSelection with the number by reference, then shows the page
    // the handler left. Throws AutomationError 6 when the page's range leaves 32 bits.
    virtual void ShowPage(qint32& page) = 0;
    virtual void UpdateStatusLine() = 0;
    // A page and a cell of it: checked against the page count and the grid, then shown and
    // focused on the thumbnail tab.
    virtual void GoToThumbNail(qint32& page, qint32 thumb) = 0;
    // A key down anywhere in the control: KeyDown to the host, then the page keys.
    virtual void ControlKeyDown(short& keyCode, short& shift) = 0;
    // The page navigator's previous-page and next-page actions.
    virtual void NavigatorClick(qint16 index) = 0;

    // Folder scan: magnifier mode off, then the folder scanned and page 1 shown again.
    virtual void RefreshFolder() = 0;

    // Page painting: one yield, then the cells of the current page.
    virtual void PaintPage() = 0;
    // The catalogue's contents changed, so no page painted before shows them.
    virtual void CatalogueChanged() = 0;

    // Cells: makes cells 1 to 25 and their frames the first time, places them every time.
    virtual void CreateThumbCells() = 0;
    // Magnifier: the selected picture over the whole grid, and back to the selected cell.
    virtual void ShowMagnifier() = 0;
    virtual void HideMagnifier() = 0;
    virtual void ToggleMagnifierMode() = 0;
    // Magnifier mode off, and the magnifier hidden if shown (Escape, with today's keys).
    virtual void LeaveMagnifierMode() = 0;
    // With today's keys, the toolbar's magnifier button shows the mode as it is now.
    virtual void ShowMagnifierMode() = 0;
    // Preview: the file at `path` in a new viewer window.
    virtual void PreviewFile(const QString& path) = 0;
    virtual void ToggleSlideShow() = 0;
    // Sounds: switched through the property, so the host's store hears of it.
    virtual void ToggleSounds() = 0;

    // Tabs: the thumbnail page's group of parts.
    virtual void ShowThumbnailPage(Visibility visibility) = 0;
    // Basket: the strip's icon shows library bitmap `bitmapId`.
    virtual void ShowBasketBitmap(int bitmapId) = 0;
    // Basket: the user removes the selected item; the icon follows.
    virtual void RemoveChosenBasketItem() = 0;
    // Bookmarks: asks for a name and bookmarks the selected cell (while bookmarks are on).
    virtual void AddBookmark() = 0;
    // Bookmarks: the selected bookmark removed.
    virtual void RemoveBookmark() = 0;
    // Bookmarks: the frames of the bookmarked cells of the current page.
    virtual void ShowBookmarkFrames() = 0;
    // Menus: the host's menu entries, made or updated from the live collections.
    virtual void LoadUserMenuItems() = 0;
    // Sounds: library sound `id`, whether or not sounds are on; callers decide that.
    virtual void PlayResSound(qint32 id) = 0;

protected:
    ~SharedOperations() = default;
};

} // namespace vk
