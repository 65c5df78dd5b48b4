// SPDX-License-Identifier: MIT
#include "menus/UserMenu.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "core/HostEvents.h"
#include "platform/Automation.h"
#include "platform/AutomationError.h"

namespace vk {

// Lets the host add its own entries to the thumbnail menu and reports clicks on them.
// UserMenuItems stores captions and keys in two parallel collections, LoadUserMenuItems turns the
// captions into menu entries, and a click looks up both texts by position and raises the host
// event with the current file.
UserMenu::UserMenu(ControlState& state, ConstituentParts& parts, HostEvents& events)
    : m_state(state), m_parts(parts), m_events(events)
{
}

CollectionPtr UserMenu::UserMenuItems(const QString& sCaption, const QString& sKey)
{
    ControlState& s = m_state;
    if (!s.UserMenuCollection)
        s.UserMenuCollection = CollectionPtr::create();
    if (!s.UserMenuKeyCollection)
        s.UserMenuKeyCollection = CollectionPtr::create();
    // Both collections grow together, because a click finds the key at the caption's position.
    s.UserMenuCollection->Add(sCaption);
    s.UserMenuKeyCollection->Add(sKey);
    return s.UserMenuCollection;
}

void UserMenu::LoadUserMenuItems()
{
    ConstituentParts& p = m_parts;
    const ControlState& s = m_state;
    if (!s.MenuThumbnail)
        return;
    const int count = s.UserMenuCollection ? s.UserMenuCollection->Count() : 0;
    if (count >= 1)
        p.mnuSep2->setVisible(true);
    for (int i = 1; i <= count; ++i) {
        // Entries are made once and reused, and position i in the menu list matches item i of the
        // collection. With only entry 0 present and three captions, the first showing makes
        // entries 1 to 3; later ones just refresh their captions.
        if (i >= p.mnuThumbNailUserMenuItems.size()) {
            MenuEntry* entry = p.mnuThumbNail->addEntry(QStringLiteral("mnuThumbNailUserMenuItems"), QString());
            connect(entry, &MenuEntry::Click, this, partHandler([this, i] { userMenuItemChosen(i); }));
            p.mnuThumbNailUserMenuItems.append(entry);
        }
        MenuEntry* entry = p.mnuThumbNailUserMenuItems[i];
        entry->setVisible(true);
        entry->setCaption(toText(s.UserMenuCollection->Item(i)));
    }
    // Entry 0 has to exist beforehand. It stands for no caption, since the collection counts from
    // 1, and so stays hidden.
    p.mnuThumbNailUserMenuItems[0]->setVisible(false);
}

void UserMenu::userMenuItemChosen(int item)
{
    ControlState& s = m_state;
    QString caption;
    QString key;
    // Both texts are read before the event is raised, so a missing key stops it just as a missing
    // caption does.
    try {
        // Read afresh at the click: a host may have changed the live collection.
        caption = toText(s.UserMenuCollection->Item(item));
        key = toText(s.UserMenuKeyCollection->Item(item));
    } catch (const AutomationError&) {
        // A host that removed the item from its collection: the entry means nothing any more.
        return;
    }
    m_events.UserMenuItemClick(caption, key, s.CurrentFile);
}

} // namespace vk
