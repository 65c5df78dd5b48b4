// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>

namespace vk {

// How a message box of a given style (MsgBoxStyle values: one button set plus one icon) looks.
struct MessageBoxLook {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;

    friend bool operator==(const MessageBoxLook&, const MessageBoxLook&) = default;
};

// The icon comes from the style's bits 4..6 and the buttons from bits 0..2. A button set or
// icon this control does not know gives a box with an OK button only and no icon.
MessageBoxLook messageBoxLook(int style);

// The MsgBoxResult value for the button that closed the box; a box closed without one of its
// buttons (only an OK box can be) answers OK.
int messageBoxResult(QMessageBox::StandardButton pressed);

} // namespace vk
