// SPDX-License-Identifier: MIT
#include "common/basTextBoxA.h"

#include "platform/KeyCodes.h"

namespace vk {

// Judges one key at a time and not the whole text, so "1.2.3" can still be typed.
void FilterNumericKey(short& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.' && keyAscii != KeyCodeBackspace)
        keyAscii = 0;
}

} // namespace vk
