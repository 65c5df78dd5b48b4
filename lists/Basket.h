// SPDX-License-Identifier: MIT
#pragma once

#include "thumbs/ThumbDrag.h"

#include <QObject>

namespace vk {

class HostEvents;
class MessageBoxService;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

inline constexpr int EmptyBasketBitmap = 103;
inline constexpr int FullBasketBitmap = 104;

// The basket: the pictures a user collected by dropping thumbnails on the basket strip, their
// list, and the strip's icon that says whether it holds any.
class Basket : public QObject {
    Q_OBJECT
public:
    // Takes thumbnail drops on the strip and follows its double click, the icon's click, and
    // the basket menu's entries.
    Basket(ControlState& state, ConstituentParts& parts, HostEvents& events, MessageBoxService& messageBox,
           SharedOperations& operations);

    // Adds the dropped thumbnail's picture, unless its cell was empty or the picture is in the
    // basket already (which the user is told).
    void AddToBasket(const ThumbDrag& drag);
    // Removes the selected item and tells the host; with none selected nothing is removed and
    // nothing is told. The preview is blanked either way.
    void BasketRemoveItem();
    // Removes every item and blanks the preview.
    void BasketClear();
    // The user's remove and empty commands, which also bring the icon up to date.
    void RemoveChosenItem();
    void EmptyBasket();
    // The full cart while the basket holds anything, the empty one otherwise.
    void RefreshBasketIcon();
    // Shows basket bitmap `bitmapId` in the basket strip's icon, scaled down with its
    // proportions kept so that the whole cart shows in the part of the icon the strip leaves
    // visible.
    void ShowBasketBitmap(int bitmapId);
    // The bitmap the icon shows now.
    int shownBitmap() const { return m_shownBitmap; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBasketTab();

    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
    MessageBoxService& m_messageBox;
    SharedOperations& m_operations;
    int m_shownBitmap = 0;
};

} // namespace vk
