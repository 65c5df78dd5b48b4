// SPDX-License-Identifier: MIT
#include "lists/Basket.h"

#include "control/ConstituentParts.h"

#include <QPixmap>

namespace vk {

void Basket::BasketClear() { m_parts.lvBasketListView->listItems().Clear(); }

void Basket::BasketRemoveItem()
{
    ListView* basket = m_parts.lvBasketListView;
    if (ListItem* item = basket->SelectedItem())
        basket->listItems().Remove(item->Index());
}

void Basket::ShowBasketBitmap(int bitmapId)
{
    QLabel* icon = m_parts.imgBasketIcon;
    const QPixmap bitmap(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(bitmapId));
    // The icon is wider than the strip it sits in; only the part inside the strip shows.
    const QSize visible = icon->geometry().intersected(m_parts.picThumbBasket1->rect()).size();
    if (bitmap.isNull() || visible.isEmpty() || (bitmap.width() <= visible.width() && bitmap.height() <= visible.height())) {
        icon->setPixmap(bitmap);
        return;
    }
    const qreal ratio = icon->devicePixelRatioF();
    QPixmap fitted = bitmap.scaled(visible * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    icon->setPixmap(fitted);
}

} // namespace vk
