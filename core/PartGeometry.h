// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// Layout values in twips that more than one piece of code places parts with.

// Where the content of every tab starts inside the tab container, below the tabs.
inline constexpr int PageLeft = 75;
inline constexpr int PageTop = 350;
// The navigator and basket strips to the right of the thumbnail area.
inline constexpr int StripWidth = 615;
inline constexpr int StripGap = 100;
// The tab strip's height until the host's setting is applied.
inline constexpr int DefaultTabHeight = 300;

} // namespace vk
