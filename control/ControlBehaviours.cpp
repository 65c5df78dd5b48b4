// SPDX-License-Identifier: MIT
#include "control/ControlBehaviours.h"

#include "catalogue/FolderScanner.h"
#include "catalogue/PageNavigator.h"
#include "catalogue/PagePainter.h"
#include "core/ConstituentParts.h"
#include "core/ControlServices.h"
#include "control/InputPreview.h"
#include "control/SizeFollowingLayout.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "control/StartupLayout.h"
#include "lists/Basket.h"
#include "lists/BookmarkFile.h"
#include "lists/Bookmarks.h"
#include "lists/ListViews.h"
#include "lists/TabPages.h"
#include "menus/ContextMenus.h"
#include "menus/BalloonToolTip.h"
#include "menus/UserMenu.h"
#include "thumbs/Magnifier.h"
#include "thumbs/Preview.h"
#include "thumbs/SlideShow.h"
#include "thumbs/Sounds.h"
#include "thumbs/ThumbCells.h"
#include "thumbs/ToolbarButtons.h"
#include "platform/Twips.h"

namespace vk {

// Makes the behaviours of one control and routes the shared operations between them. A behaviour
// that needs another calls an operation on this object, which hands it to the behaviour that does
// the work; PreviewFile, for instance, goes to m_preview. Members are built in the order the class
// declares them, and many receive *this while later ones do not exist yet, so their constructors
// may keep the reference but must not call an operation through it. When the layout scales with
// the control, a resize handler also comes in here and has the pictures redrawn.
ControlBehaviours::ControlBehaviours(QWidget& control, ControlState& state, ConstituentParts& parts, HostEvents& events,
                                     ControlServices& services)
    : state(state), parts(parts), services(services),
      m_painter(std::make_unique<PagePainter>(control, state, parts, services.decodePool(),
                                              services.thumbnails().lookAhead,
                                              CellDrawing::from(services.thumbnails()))),
      m_sounds(std::make_unique<Sounds>(state, parts, events, services.sound())),
      m_magnifier(std::make_unique<Magnifier>(state, parts, services)),
      m_preview(std::make_unique<Preview>(state, parts, services.messageBox(), *this,
                                          services.thumbnails().viewerWalksCatalogue ? Preview::Windows::OneWalking
                                                                                     : Preview::Windows::OnePerPreview,
                                          services.thumbnails().pictureKinds)),
      m_slideShow(std::make_unique<SlideShow>(state, parts, *this)),
      m_toolbar(std::make_unique<ToolbarButtons>(parts, *this)),
      m_cells(std::make_unique<ThumbCells>(state, parts, events, services, *this)),
      m_tabs(std::make_unique<TabPages>(state, parts)),
      m_basket(std::make_unique<Basket>(state, parts, events, services.messageBox(), *this)),
      m_bookmarks(std::make_unique<Bookmarks>(state, parts, events, services.inputBox(), services.messageBox(), *this)),
      m_bookmarkFile(std::make_unique<BookmarkFile>(parts, services, *this)),
      m_userMenu(std::make_unique<UserMenu>(state, parts, events)),
      m_toolTip(std::make_unique<BalloonToolTip>(state, *parts.picThumbContainer1)),
      m_lists(std::make_unique<ListViews>(state, parts, services, *this)),
      m_menus(std::make_unique<ContextMenus>(state, parts, services, *this)),
      m_navigator(std::make_unique<PageNavigator>(state, parts, events, services, *this)),
      m_scanner(std::make_unique<FolderScanner>(control, state, parts, events, services, *this)),
      m_layout(std::make_unique<StartupLayout>(state, parts, *this)),
      m_inputPreview(std::make_unique<InputPreview>(control, events, *this))
{
    // Read once, at construction: without scaling m_following stays null, and switching the
    // setting on later has no effect on this control.
    if (services.thumbnails().scalingLayout) {
        const QSize design(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
        // Made after the other behaviours because its handler runs RedrawPictures, which uses the
        // basket, the lists, the magnifier and the painter. The design size is handed over in
        // pixels, converted from the twips in which the parts are placed.
        m_following = std::make_unique<SizeFollowingLayout>(control, design, partHandler([this] { RedrawPictures(); }));
    }
}

// Pictures are drawn to the size of their boxes, so a new scale calls for drawing them again
// rather than just moving the boxes. Cell 1 stands for all cells: a null pointer means no layout
// yet, and an empty tag means no page is shown.
void ControlBehaviours::RedrawPictures()
{
    if (!parts.picThumbNail[1])
        return; // not laid out yet: the first showing draws everything
    // The basket icon and the list previews are refreshed whichever tab is in front, with no
    // visibility test here.
    m_basket->RefreshBasketIcon();
    m_lists->RedrawPreviews();
    // A hidden magnifier is left alone. isVisible is also false while a widget around it is
    // hidden, so a magnifier inside a hidden container is skipped too.
    if (parts.picMagnifier->isVisible())
        ShowMagnifier();
    // Only cells that show a page: empty ones stay empty until the host or the user asks for one.
    if (!parts.picThumbNail[1]->Tag().isEmpty())
        PaintPage();
}

// Members go in reverse order of declaration: m_following first, so no resize handler can run into
// behaviours already destroyed, and the painter last.
ControlBehaviours::~ControlBehaviours() = default;

// The page is passed by reference all the way, so a number the navigator changes comes back to the
// caller; a literal cannot be passed.
void ControlBehaviours::ShowPage(qint32& page) { m_navigator->ShowPage(page); }
void ControlBehaviours::UpdateStatusLine() { m_navigator->UpdateStatusLine(); }
// Both values are references to the caller's variables, so what the navigator writes to them is
// what the caller goes on with.
void ControlBehaviours::ControlKeyDown(short& keyCode, short& shift) { m_navigator->ControlKeyDown(keyCode, shift); }
void ControlBehaviours::PaintPage() { m_painter->PaintPage(); }
// The painter is the only one told. Another behaviour that comes to keep data derived from the
// catalogue has to be called from here as well.
void ControlBehaviours::CatalogueChanged() { m_painter->catalogueChanged(); }
void ControlBehaviours::ShowThumbnailPage(Visibility visibility) { m_tabs->ShowThumbnailPage(visibility); }
void ControlBehaviours::ShowBasketBitmap(int bitmapId) { m_basket->ShowBasketBitmap(bitmapId); }
void ControlBehaviours::ShowBookmarkFrames() { m_bookmarks->ShowBookmarkFrames(); }
void ControlBehaviours::LoadUserMenuItems() { m_userMenu->LoadUserMenuItems(); }
void ControlBehaviours::PlayResSound(qint32 id) { m_sounds->PlayResSound(id); }
void ControlBehaviours::NavigatorClick(qint16 index) { m_navigator->NavigatorClick(index); }
void ControlBehaviours::CreateThumbCells() { m_cells->CreateThumbCells(); }
void ControlBehaviours::ShowMagnifier() { m_magnifier->ShowMagnifier(); }
void ControlBehaviours::HideMagnifier() { m_magnifier->HideMagnifier(); }
void ControlBehaviours::ToggleMagnifierMode() { m_magnifier->ToggleMagnifierMode(); }
void ControlBehaviours::LeaveMagnifierMode() { m_magnifier->LeaveMagnifierMode(); }
void ControlBehaviours::ShowMagnifierMode() { m_magnifier->showMode(); }
// Whether previews share one walking window or get one each was settled in the constructor from
// viewerWalksCatalogue, so the path is all that is passed here.
void ControlBehaviours::PreviewFile(const QString& path) { m_preview->PreviewFile(path); }
void ControlBehaviours::ToggleSlideShow() { m_slideShow->ToggleSlideShow(); }
void ControlBehaviours::ToggleSounds() { m_sounds->ToggleSounds(); }
void ControlBehaviours::AddBookmark() { m_bookmarks->AddBookmark(); }
// Only the page can come back changed; the thumb is passed by value.
void ControlBehaviours::GoToThumbNail(qint32& page, qint32 thumb) { m_navigator->GoToThumbNail(page, thumb); }
void ControlBehaviours::RefreshFolder() { m_scanner->RefreshFolder(); }
void ControlBehaviours::RemoveChosenBasketItem() { m_basket->RemoveChosenItem(); }
void ControlBehaviours::RemoveBookmark() { m_bookmarks->RemoveBookmark(); }

} // namespace vk
