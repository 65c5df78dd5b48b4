// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>

class QKeyEvent;
class QObject;
class QWidget;

namespace vk {

// A part that handles a key in two steps, the key going down and then the character it types,
// offers the character between the two: it sends this event to itself, so that an event filter
// (a window's key preview) sees the character only after the part's key-down steps have run,
// and may change it or cancel it with 0. Nobody answering leaves it as typed.
class CharacterOffer final : public QEvent {
public:
    CharacterOffer(const QKeyEvent& key, short keyAscii) : QEvent(offerType()), keyAscii(keyAscii), m_key(key) {}

    static Type offerType();
    // The key event whose character is offered.
    const QKeyEvent& key() const { return m_key; }

    // Marks a part as one that offers its characters, so that a preview waits for the offer
    // instead of looking at the character before the part has the key.
    static void markOfferingPart(QWidget& part);
    static bool offersCharacters(const QObject& part);

    // Offers the character of `key` from `part`; returns it as the answer left it.
    static short offer(QWidget& part, const QKeyEvent& key, short keyAscii);

    // The character; the answer assigns to it.
    short keyAscii;

private:
    const QKeyEvent& m_key;
};

} // namespace vk
