// SPDX-License-Identifier: MIT
#include "control/ControlBehaviours.h"

#include "catalogue/FolderScanner.h"
#include "catalogue/PageNavigator.h"
#include "catalogue/PagePainter.h"
#include "control/ControlServices.h"
#include "control/InputPreview.h"
#include "control/StartupLayout.h"
#include "lists/Basket.h"
#include "lists/Bookmarks.h"
#include "lists/TabPages.h"
#include "menus/BalloonToolTip.h"
#include "menus/UserMenu.h"
#include "thumbs/basResSoundA.h"

namespace vk {

ControlBehaviours::ControlBehaviours(QWidget& control, ControlState& state, ConstituentParts& parts, HostEvents& events,
                                     ControlServices& services)
    : state(state), parts(parts), services(services),
      m_painter(std::make_unique<PagePainter>(control, state, parts, services.decodePool())),
      m_tabs(std::make_unique<TabPages>(state, parts)),
      m_basket(std::make_unique<Basket>(parts)),
      m_bookmarks(std::make_unique<Bookmarks>(state, parts)),
      m_userMenu(std::make_unique<UserMenu>(state, parts, events)),
      m_toolTip(std::make_unique<BalloonToolTip>(state)),
      m_navigator(std::make_unique<PageNavigator>(state, parts, events, services, *this)),
      m_scanner(std::make_unique<FolderScanner>(control, state, parts, events, services, *this)),
      m_layout(std::make_unique<StartupLayout>(state, parts, *this)),
      m_inputPreview(std::make_unique<InputPreview>(control, events, *this))
{
}

ControlBehaviours::~ControlBehaviours() = default;

void ControlBehaviours::ShowPage(qint32& page) { m_navigator->ShowPage(page); }
void ControlBehaviours::UpdateStatusLine() { m_navigator->UpdateStatusLine(); }
void ControlBehaviours::ControlKeyDown(short& keyCode, short& shift) { m_navigator->ControlKeyDown(keyCode, shift); }
void ControlBehaviours::PaintPage() { m_painter->PaintPage(); }
void ControlBehaviours::CatalogueChanged() { m_painter->catalogueChanged(); }
void ControlBehaviours::ShowThumbnailPage(Visibility visibility) { m_tabs->ShowThumbnailPage(visibility); }
void ControlBehaviours::ShowBasketBitmap(int bitmapId) { m_basket->ShowBasketBitmap(bitmapId); }
void ControlBehaviours::ShowBookmarkFrames() { m_bookmarks->ShowBookmarkFrames(); }
void ControlBehaviours::LoadUserMenuItems() { m_userMenu->LoadUserMenuItems(); }
void ControlBehaviours::PlayResSound(qint32 id) { vk::PlayResSound(services.sound(), id); }

} // namespace vk
