// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Collection.h"

#include <QObject>

namespace vk {

class HostEvents;
struct ConstituentParts;
struct ControlState;

// The host's own entries at the end of the thumbnail menu: their captions and keys live in two
// collections the host keeps adding to; the entries are made from them at each showing.
class UserMenu : public QObject {
    Q_OBJECT
public:
    UserMenu(ControlState& state, ConstituentParts& parts, HostEvents& events);

    // Adds a caption and its key; returns the live caption collection.
    CollectionPtr UserMenuItems(const QString& sCaption, const QString& sKey);
    // Makes the entries not made yet and shows every one with its caption; nothing while the
    // thumbnail menu is switched off.
    void LoadUserMenuItems();

private:
    void userMenuItemChosen(int item);

    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
};

} // namespace vk
