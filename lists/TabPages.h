// SPDX-License-Identifier: MIT
#pragma once

#include "core/SharedOperations.h"

#include <QObject>

namespace vk {

class ListView;
class PictureBox;
struct ConstituentParts;
struct ControlState;

// What changes on the control's surface when a tab is chosen: each tab shows its own group of
// parts and hides the others.
class TabPages : public QObject {
    Q_OBJECT
public:
    // Follows the tab container's clicks.
    TabPages(const ControlState& state, ConstituentParts& parts);

    void TabChanged();
    // The thumbnail page group: the thumbnail area, its navigator strip, the status bar, and
    // the basket strip while the basket is switched on.
    void ShowThumbnailPage(Visibility visibility);

private:
    // A list tab's group: its list view and its preview box, placed anew on every call.
    void ShowListGroup(ListView* list, PictureBox* preview, Visibility visibility);

    const ControlState& m_state;
    ConstituentParts& m_parts;
};

} // namespace vk
