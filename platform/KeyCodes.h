// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// The key codes the control's key events carry for the keys it acts on.
enum KeyCode : short {
    KeyCodeBackspace = 8,
    KeyCodeTab = 9,
    KeyCodeEnter = 13,
    KeyCodeEscape = 27,
    KeyCodeSpace = 32,
    KeyCodePageUp = 33,
    KeyCodePageDown = 34,
    KeyCodeLeft = 37,
    KeyCodeUp = 38,
    KeyCodeRight = 39,
    KeyCodeDown = 40,
    KeyCodeDelete = 46,
    KeyCodeApplications = 93,
};

} // namespace vk
