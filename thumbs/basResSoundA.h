// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace vk {

class SoundService;

// Plays the library's sound resource `id` at once without waiting; plays nothing when there is
// no such sound. Callers decide whether sounds are on.
void PlayResSound(SoundService& player, qint32 id);

} // namespace vk
