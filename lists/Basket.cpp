// SPDX-License-Identifier: MIT
#include "lists/Basket.h"

#include "catalogue/CatalogueListItem.h"
#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "core/HostEvents.h"
#include "core/SharedOperations.h"
#include "platform/CrispBitmap.h"
#include "platform/Services.h"
#include "thumbs/basResSoundA.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

namespace vk {

Basket::Basket(ControlState& state, ConstituentParts& parts, HostEvents& events, MessageBoxService& messageBox,
               SharedOperations& operations)
    : m_state(state), m_parts(parts), m_events(events), m_messageBox(messageBox), m_operations(operations)
{
    PictureBox* strip = m_parts.picThumbBasket1;
    strip->setDropTarget(true);
    connect(strip, &PictureBox::DragOver, this,
            partHandler([this](const QMimeData* data, float, float, short state, bool& accept, QRect&) {
                // Only this control's own thumbnails are taken (an index means nothing in another
                // control's catalogue); each notice of one turns the strip red.
                accept = state == PictureBox::DragLeave || readOwnThumbDrag(data, dragIdentityOf(&m_parts));
                if (accept)
                    m_parts.picThumbBasket1->setBackColor(BasketStripRed);
            }));
    connect(strip, &PictureBox::DragDrop, this, partHandler([this](const QMimeData* data, float, float) {
                if (const std::optional<ThumbDrag> drag = readOwnThumbDrag(data, dragIdentityOf(&m_parts)))
                    AddToBasket(*drag);
            }));
    connect(strip, &PictureBox::DblClick, this, partHandler([this] { showBasketTab(); }));
    m_parts.imgBasketIcon->installEventFilter(this);
    connect(m_parts.mnuBasketRemove, &MenuEntry::Click, this, partHandler([this] { RemoveChosenItem(); }));
    connect(m_parts.mnuBasketClear, &MenuEntry::Click, this, partHandler([this] { EmptyBasket(); }));
}

bool Basket::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid for mouse events only. Returning
    // true keeps the release from the label; other events go on to it.
    if (watched == m_parts.imgBasketIcon && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showBasketTab();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Basket::showBasketTab() { m_parts.tabContainer->setTab(TabPage::Basket); }

void Basket::AddToBasket(const ThumbDrag& drag)
{
    // An empty cell names no picture.
    FilePtr file = catalogueEntry(m_state, drag.tag);
    if (!file)
        return;
    const qint32 index = drag.tag.toInt();
    ListItems& items = m_parts.lvBasketListView->listItems();
    // The catalogue index alone decides: a picture is in the basket at most once.
    if (items.find(catalogueKey(index))) {
        // A duplicate ends here, before the host event, the sound and the icon refresh.
        m_messageBox.show(file->Name() + QLatin1String(" ALREADY EXISTS IN BASKET"), OKOnly | Information, drag.tag);
        return;
    }
    addCatalogueListItem(items, *file, index);
    m_events.AddToBasket(file);
    if (m_state.Sounds)
        m_operations.PlayResSound(BasketAddedSound);
    RefreshBasketIcon();
}

void Basket::BasketRemoveItem()
{
    ListView* basket = m_parts.lvBasketListView;
    if (ListItem* item = basket->SelectedItem()) {
        basket->listItems().Remove(item->Index());
        basket->update();
        // The host gets the file held in BasketListFile, which ListViews::ItemClick stores when a
        // basket item is clicked.
        m_events.RemoveFromBasket(m_state.BasketListFile);
        if (m_state.Sounds)
            m_operations.PlayResSound(RemovedSound);
    }
    m_parts.lvBasketPreview->Cls();
}

void Basket::BasketClear()
{
    m_parts.lvBasketListView->listItems().Clear();
    m_parts.lvBasketListView->update();
    m_parts.lvBasketPreview->Cls();
}

void Basket::RemoveChosenItem()
{
    BasketRemoveItem();
    // Must follow the removal: once the last item is gone the count is 0 and bitmap 103 replaces
    // 104.
    RefreshBasketIcon();
}

void Basket::EmptyBasket()
{
    BasketClear();
    RefreshBasketIcon();
}

void Basket::RefreshBasketIcon()
{
    ShowBasketBitmap(m_parts.lvBasketListView->listItems().Count() > 0 ? FullBasketBitmap : EmptyBasketBitmap);
}

void Basket::ShowBasketBitmap(int bitmapId)
{
    m_shownBitmap = bitmapId;
    QLabel* icon = m_parts.imgBasketIcon;
    const qreal ratio = icon->devicePixelRatioF();
    // A layout drawn at another scale draws the cart at that scale too.
    const double scale = layoutScale(icon);
    // Enlarged by whole pixels first on a dense screen, so the smoothing below shrinks a sharp
    // cart instead of blowing up a small one.
    const QPixmap bitmap =
        crispPixmap(QPixmap(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(bitmapId)), ratio * scale);
    // The icon is wider than the strip it sits in; only the part inside the strip shows.
    const QSize visible = icon->geometry().intersected(m_parts.picThumbBasket1->rect()).size();
    const QSizeF logical = bitmap.deviceIndependentSize() * scale;
    const bool fits = logical.width() <= visible.width() && logical.height() <= visible.height();
    if (bitmap.isNull() || visible.isEmpty() || (fits && scale == 1.0)) {
        icon->setPixmap(bitmap);
        return;
    }
    const QSize target = fits ? (logical * ratio).toSize() : visible * ratio;
    QPixmap fitted = bitmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    icon->setPixmap(fitted);
}

} // namespace vk
