// SPDX-License-Identifier: MIT
#pragma once

#include "core/ThumbGrid.h"
#include "platform/GraphicalButton.h"
#include "platform/ImageList.h"
#include "platform/ListView.h"
#include "platform/MenuEntry.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"
#include "platform/StatusBar.h"
#include "platform/TabContainer.h"
#include "platform/TextBox.h"
#include "platform/Toolbar.h"

#include <QLabel>
#include <QTimer>
#include <array>

namespace vk {

// The tabs of the tab container, from 0.
namespace TabPage {
enum : int { Thumbnails = 0, Files = 1, Basket = 2, Bookmarks = 3, Count = 4 };
}

// The panels of the status bar, from 1: the file being worked on or selected, the slide show,
// and the status line.
namespace StatusPanel {
enum : int { Progress = 1, SlideShow = 2, StatusLine = 3 };
}

// The keys of the toolbar's buttons.
namespace ToolbarKey {
inline constexpr QLatin1String Magnifier{"magnifier"};
inline constexpr QLatin1String Sounds{"sounds"};
inline constexpr QLatin1String SlideShow{"slideshow"};
} // namespace ToolbarKey

// The control's parts under their own names, created with their design settings. Cells and
// bookmark frames 1 to 25 and the user menu entries are made at start-up; element 0 of each
// array is the hidden template. Every part carries its name as its object name, so that hosts,
// tests and accessibility tools can find it.
struct ConstituentParts {
    explicit ConstituentParts(QWidget* control);

    TabContainer* tabContainer = nullptr;
    PictureBox* picThumbContainer1 = nullptr;
    std::array<PictureBox*, ThumbsPerPage + 1> picThumbNail {};
    std::array<Shape*, ThumbsPerPage + 1> picBorder {};
    Shape* Border = nullptr;
    PictureBox* picMagnifier = nullptr;
    PictureBox* picThumbContainer1RightBuddy = nullptr;
    std::array<GraphicalButton*, 2> cmdPageNavigator {};
    TextBox* txtGoToPage = nullptr;
    PictureBox* picThumbBasket1 = nullptr;
    QLabel* imgBasketIcon = nullptr;
    StatusBar* StatusBar1 = nullptr;
    Toolbar* tbThumbToolbar = nullptr;
    ImageList* ImageList1 = nullptr;
    QTimer* tmrSlideShow = nullptr;
    ListView* lvFileListView = nullptr;
    PictureBox* lvPicturePreview = nullptr;
    ListView* lvBasketListView = nullptr;
    PictureBox* lvBasketPreview = nullptr;
    ImageList* ilBasketListView = nullptr;
    ListView* lvBookMarksListview = nullptr;
    PictureBox* lvBookmarkPreview = nullptr;

    // Pop-up menus.
    MenuEntry* mnuThumbNail = nullptr;
    MenuEntry* mnuThumbNailOpen = nullptr;
    MenuEntry* mnuThumbNailPreview = nullptr;
    MenuEntry* mnuThumbNailProperties = nullptr;
    MenuEntry* mnuThumbNailRefresh = nullptr;
    MenuEntry* mnuSep1 = nullptr;
    MenuEntry* mnuThumbNailPreviewMagnifier = nullptr;
    MenuEntry* mnuThumbNailPreviewSounds = nullptr;
    MenuEntry* mnuThumbNailPreviewSlideShow = nullptr;
    MenuEntry* mnuSep111 = nullptr;
    MenuEntry* mnuThumbNailPreviewGoto = nullptr;
    MenuEntry* mnuThumbNailPreviewGotoFP = nullptr;
    MenuEntry* mnuThumbNailPreviewGotoPP = nullptr;
    MenuEntry* mnuThumbNailPreviewGotoNP = nullptr;
    MenuEntry* mnuThumbNailPreviewGotoLP = nullptr;
    MenuEntry* mnuPageSep1 = nullptr;
    MenuEntry* mnuThumbNailPreviewGotoOtherPage = nullptr;
    MenuEntry* mnuSep11 = nullptr;
    MenuEntry* mnuThumbNailPreviewBookmark = nullptr;
    MenuEntry* mnuSep2 = nullptr;
    QList<MenuEntry*> mnuThumbNailUserMenuItems; // element 0 is the hidden template
    MenuEntry* mnuFiles = nullptr;
    MenuEntry* mnuFilesPreview = nullptr;
    MenuEntry* mnuFilesOpen = nullptr;
    MenuEntry* mnuFilesProperties = nullptr;
    MenuEntry* mnuBasket = nullptr;
    MenuEntry* mnuBasketRemove = nullptr;
    MenuEntry* mnuBasketClear = nullptr;
    MenuEntry* mnuBookmarks = nullptr;
    MenuEntry* mnuBookmarksRemove = nullptr;
    MenuEntry* mnuBookmarksClear = nullptr;
    MenuEntry* mnuBookmarksSep1 = nullptr;
    MenuEntry* mnuBookmarksExportFile = nullptr;
    MenuEntry* mnuBookmarksImportFile = nullptr;

private:
    void createMenus(QObject* owner);
};

// The basket strip's back colours: green at rest, red while a drag passes over it.
inline constexpr quint32 BasketStripGreen = 0x00008000;
inline constexpr quint32 BasketStripRed = 0x000000FF;

// The fixed text of status panel 2 until the slide show reports its seconds there.
inline constexpr const char* SlideShowPanelText = "Slide show: off";

} // namespace vk
