// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace vk {

// Plays the library's sound resource `id` at once without waiting; plays nothing when there is
// no such sound. Callers decide whether sounds are on.
void PlayResSound(qint32 id);

} // namespace vk
