// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

struct ControlContext;
class ListView;
class PictureBox;

// What changes on the control's surface when a tab is chosen: each tab shows its own group of
// parts and hides the others.
void TabChanged(ControlContext& context);

// The thumbnail page group: the thumbnail area, its navigator strip, the status bar, and the
// basket strip while the basket is switched on.
void ShowThumbnailPage(ControlContext& context, bool show);
// A list tab's group: its list view and its preview box, placed anew on every call.
void ShowListGroup(ControlContext& context, ListView* list, PictureBox* preview, bool show);

} // namespace vk
