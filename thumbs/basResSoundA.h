// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace vk {

class SoundService;

// The library's sounds, by what they accompany.
enum ResSound : qint32 {
    FocusSound = 101,        // a picture's cell takes the focus
    BasketAddedSound = 102,  // a picture dropped into the basket
    RemovedSound = 103,      // a basket item or a bookmark removed
    BookmarkAddedSound = 105,
    PageTurnSound = 106,     // the navigator's previous or next page
};

// Plays the library's sound resource `id` at once without waiting; plays nothing when there is
// no such sound. Callers decide whether sounds are on.
void PlayResSound(SoundService& player, qint32 id);

} // namespace vk
