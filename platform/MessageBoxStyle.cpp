// SPDX-License-Identifier: MIT
#include "platform/MessageBoxStyle.h"

#include "platform/Services.h"

namespace vk {

namespace {
// Translates between numeric message box styles and Qt's: messageBoxLook picks icon and buttons
// out of the style with two masks, and messageBoxResult turns the button pressed back into a
// result number.
constexpr int IconBits = 0x70;
constexpr int ButtonBits = 0x07;
} // namespace

MessageBoxLook messageBoxLook(int style)
{
    MessageBoxLook look;
    // Style 0x43 gives 0x40 for the icon and 0x03 for the buttons; the two are matched separately,
    // so an unknown button set still keeps a known icon.
    switch (style & IconBits) {
    case Critical: look.icon = QMessageBox::Critical; break;
    case Question: look.icon = QMessageBox::Question; break;
    case Exclamation: look.icon = QMessageBox::Warning; break;
    case Information: look.icon = QMessageBox::Information; break;
    default: look.icon = QMessageBox::NoIcon; break;
    }
    switch (style & ButtonBits) {
    case OKCancel: look.buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case YesNo: look.buttons = QMessageBox::Yes | QMessageBox::No; break;
    default: look.buttons = QMessageBox::Ok; break;
    }
    return look;
}

int messageBoxResult(QMessageBox::StandardButton pressed)
{
    switch (pressed) {
    case QMessageBox::Cancel: return ResultCancel;
    case QMessageBox::Yes: return ResultYes;
    case QMessageBox::No: return ResultNo;
    default: return ResultOK;
    }
}

} // namespace vk
