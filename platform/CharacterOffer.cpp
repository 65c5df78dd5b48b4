// SPDX-License-Identifier: MIT
#include "platform/CharacterOffer.h"

#include <QCoreApplication>
#include <QWidget>

namespace vk {

namespace {
constexpr char OffersCharactersProperty[] = "vk.offersCharacters";
} // namespace

QEvent::Type CharacterOffer::offerType()
{
    static const Type type = Type(registerEventType());
    return type;
}

void CharacterOffer::markOfferingPart(QWidget& part) { part.setProperty(OffersCharactersProperty, true); }

bool CharacterOffer::offersCharacters(const QObject& part) { return part.property(OffersCharactersProperty).toBool(); }

short CharacterOffer::offer(QWidget& part, const QKeyEvent& key, short keyAscii)
{
    // The offer lives here, so its answer can be read even when the answer destroyed the part.
    CharacterOffer offered(key, keyAscii);
    QCoreApplication::sendEvent(&part, &offered);
    return offered.keyAscii;
}

} // namespace vk
