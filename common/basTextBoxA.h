// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// Lets through the digits, the full stop and backspace; sets every other character to 0,
// which cancels it.
void FilterNumericKey(short& keyAscii);

} // namespace vk
