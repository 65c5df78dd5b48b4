// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

struct ControlContext;

inline constexpr int EmptyBasketBitmap = 103;
inline constexpr int FullBasketBitmap = 104;

// Shows basket bitmap `bitmapId` in the basket strip's icon, scaled down with its proportions
// kept so that the whole cart shows in the part of the icon the strip leaves visible.
void ShowBasketBitmap(ControlContext& context, int bitmapId);

} // namespace vk
