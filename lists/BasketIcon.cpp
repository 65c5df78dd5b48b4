// SPDX-License-Identifier: MIT
#include "lists/BasketIcon.h"

#include "control/ControlContext.h"

#include <QPixmap>

namespace vk {

void ShowBasketBitmap(ControlContext& context, int bitmapId)
{
    QLabel* icon = context.parts.imgBasketIcon;
    const QPixmap bitmap(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(bitmapId));
    // The icon is wider than the strip it sits in; only the part inside the strip shows.
    const QSize visible = icon->geometry().intersected(context.parts.picThumbBasket1->rect()).size();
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
