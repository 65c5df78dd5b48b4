// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>

namespace vk {

// Mouse buttons and shift keys as the control's event arguments count them.
enum MouseButtonMask : short { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftMask : short { ShiftMaskShift = 1, ShiftMaskCtrl = 2, ShiftMaskAlt = 4 };

// The key code of a key event: letters and digits by their upper-case character, the
// keypad digits 96-105, F1-F12 112-123, and the editing and cursor keys by fixed codes
// (Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17, Alt 18, Esc 27, Space 32, Page Up 33,
// Page Down 34, End 35, Home 36, Left 37, Up 38, Right 39, Down 40, Insert 45, Delete 46,
// Menu 93); 0 for any other key.
short keyCodeFor(const QKeyEvent& e);

// Shift, Ctrl and Alt held during the event. Pressing one of those keys reports its own
// bit (the window system sets it only afterwards); releasing it reports it cleared.
short shiftMaskFor(const QKeyEvent& e);
short shiftMaskFor(Qt::KeyboardModifiers m);

// The character the key types: Enter 13, Backspace 8, Tab 9, Esc 27, Ctrl+A..Z 1..26,
// otherwise the first UTF-16 unit of the text; 0 when the key types nothing (cursor
// keys, Delete, Alt combinations that are access keys).
short keyAsciiFor(const QKeyEvent& e);

short buttonMaskFor(Qt::MouseButtons b);
short buttonFor(Qt::MouseButton b);

QPointF pointInTwips(const QPointF& pixels, double layoutScale = 1.0);

// The arguments a part reports for a mouse event: the button (for a move, the buttons held),
// the shift mask and the position in twips.
struct MouseArguments {
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
};
MouseArguments mouseArguments(const QMouseEvent& event, double layoutScale = 1.0);

// The Qt key that produces a key code (the keypad codes give the digit keys; the keypad
// modifier is the caller's); Qt::Key_unknown for a code no key produces.
Qt::Key qtKeyFor(short keyCode);

} // namespace vk
