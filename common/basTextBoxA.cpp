// SPDX-License-Identifier: MIT
#include "common/basTextBoxA.h"

namespace vk {

void FilterNumericKey(short& keyAscii)
{
    constexpr short Backspace = 8;
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.' && keyAscii != Backspace)
        keyAscii = 0;
}

} // namespace vk
