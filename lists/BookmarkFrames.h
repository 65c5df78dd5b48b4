// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

struct ControlContext;

// Hides every bookmark frame.
void HideBookmarkFrames(ControlContext& context);
// Frames the cells of the current page that a bookmark names.
void ShowBookmarkFrames(ControlContext& context);

} // namespace vk
