// SPDX-License-Identifier: MIT
#include "platform/LayoutScale.h"

#include "platform/Twips.h"

#include <QList>
#include <QWidget>
#include <utility>

namespace vk {

namespace {

QRect placedAt(const QRect& twips, double scale)
{
    return twipsToPixels(twips.x(), twips.y(), twips.width(), twips.height(), scale);
}

} // namespace

void setLayoutScale(QWidget& root, double scale)
{
    if (root.property(LayoutScaleProperty) == QVariant(scale))
        return;
    // Which parts sit where their twips put them is judged at the old scale, before any moves.
    QList<std::pair<QWidget*, QRect>> placed;
    for (QWidget* part : root.findChildren<QWidget*>()) {
        const QVariant twips = part->property(PlacedTwipsProperty);
        if (twips.isValid() && part->geometry() == placedAt(twips.toRect(), placementScale(part)))
            placed.append({part, twips.toRect()});
    }
    root.setProperty(LayoutScaleProperty, scale);
    for (const auto& [part, twips] : std::as_const(placed))
        part->setGeometry(placedAt(twips, placementScale(part)));
}

} // namespace vk
