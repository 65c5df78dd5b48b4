// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

struct ConstituentParts;

inline constexpr int EmptyBasketBitmap = 103;
inline constexpr int FullBasketBitmap = 104;

// The basket: the pictures a user collected, their list and the strip's icon.
class Basket {
public:
    explicit Basket(ConstituentParts& parts) : m_parts(parts) {}

    // Empties the basket list.
    void BasketClear();
    // Removes the basket list's selected item, if there is one.
    void BasketRemoveItem();
    // Shows basket bitmap `bitmapId` in the basket strip's icon, scaled down with its
    // proportions kept so that the whole cart shows in the part of the icon the strip leaves
    // visible.
    void ShowBasketBitmap(int bitmapId);

private:
    ConstituentParts& m_parts;
};

} // namespace vk
