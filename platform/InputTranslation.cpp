// SPDX-License-Identifier: MIT
#include "platform/InputTranslation.h"

#include "platform/Twips.h"

namespace vk {

namespace {

// Turns Qt key and mouse events into the numeric codes, masks and twip positions that event
// arguments carry, and turns key codes back into Qt keys. Both directions of the key translation
// use the same range constants and the same table, so an entry added to the table serves both.
// mouseArguments joins the button, shift and position helpers into one record. The functions keep
// no state between calls.
struct KeyCodePair {
    Qt::Key key;
    short code;
};

// Keys whose code is not their character; letters, digits and function keys are ranges.
constexpr KeyCodePair NamedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
    {Qt::Key_Menu, 93},
};

constexpr short KeypadZero = 96;
constexpr short FunctionOne = 112;
constexpr int FunctionKeys = 12;

Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

} // namespace

short keyCodeFor(const QKeyEvent& e)
{
    const int key = e.key();
    // Qt numbers its letter keys by their upper-case characters, so the A key gives 65 with or
    // without Shift.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return short(key);
    // The keypad modifier moves a digit into the keypad range: 5 on the keypad gives 96 + 5 = 101,
    // on the main row 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return short(e.modifiers().testFlag(Qt::KeypadModifier) ? KeypadZero + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + FunctionKeys)
        return short(FunctionOne + (key - Qt::Key_F1));
    for (const KeyCodePair& pair : NamedKeys) {
        if (pair.key == key)
            return pair.code;
    }
    return 0;
}

short shiftMaskFor(Qt::KeyboardModifiers m)
{
    short mask = 0;
    if (m.testFlag(Qt::ShiftModifier))
        mask |= ShiftMaskShift;
    if (m.testFlag(Qt::ControlModifier))
        mask |= ShiftMaskCtrl;
    if (m.testFlag(Qt::AltModifier))
        mask |= ShiftMaskAlt;
    return mask;
}

short shiftMaskFor(const QKeyEvent& e)
{
    Qt::KeyboardModifiers m = e.modifiers();
    // Shift pressed while Ctrl is held gives 2 + 1 = 3, and released again gives 2, whatever the
    // event's own modifiers say about Shift.
    if (const Qt::KeyboardModifier own = modifierOfKey(e.key()); own != Qt::NoModifier)
        m.setFlag(own, e.type() != QEvent::KeyRelease);
    return shiftMaskFor(m);
}

short keyAsciiFor(const QKeyEvent& e)
{
    const int key = e.key();
    const Qt::KeyboardModifiers m = e.modifiers();
    // These keys are settled before the modifiers are looked at, so Ctrl+Enter still gives 13.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const bool ctrl = m.testFlag(Qt::ControlModifier);
    const bool alt = m.testFlag(Qt::AltModifier);
    // Ctrl+Alt is AltGr on some keyboards and types the text's character.
    if (ctrl && !alt)
        return (key >= Qt::Key_A && key <= Qt::Key_Z) ? short(key - Qt::Key_A + 1) : short(0);
    if (alt && !ctrl)
        return 0;
    const QString text = e.text();
    if (text.isEmpty())
        return 0;
    // Only the first unit counts: a character outside the basic plane gives its high surrogate.
    const ushort unit = text.at(0).unicode();
    // Other control characters (Delete's 127 on X11, stray escapes) type nothing.
    if (unit < 32 || unit == 127)
        return 0;
    return short(unit);
}

short buttonMaskFor(Qt::MouseButtons b)
{
    short mask = 0;
    if (b.testFlag(Qt::LeftButton))
        mask |= LeftButton;
    if (b.testFlag(Qt::RightButton))
        mask |= RightButton;
    if (b.testFlag(Qt::MiddleButton))
        mask |= MiddleButton;
    return mask;
}

short buttonFor(Qt::MouseButton b)
{
    return buttonMaskFor(Qt::MouseButtons(b));
}

QPointF pointInTwips(const QPointF& pixels, double layoutScale)
{
    // The scale is divided out, so at scale 2 a pixel counts for half as many twips. It must not
    // be zero.
    return pixels * TwipsPerPixel / layoutScale;
}

Qt::Key qtKeyFor(short keyCode)
{
    if (keyCode >= Qt::Key_A && keyCode <= Qt::Key_Z)
        return Qt::Key(keyCode);
    if (keyCode >= Qt::Key_0 && keyCode <= Qt::Key_9)
        return Qt::Key(keyCode);
    // Code 101 gives Key_5, as code 53 does, so the result alone no longer tells the keypad from
    // the main row.
    if (keyCode >= KeypadZero && keyCode < KeypadZero + 10)
        return Qt::Key(Qt::Key_0 + (keyCode - KeypadZero));
    if (keyCode >= FunctionOne && keyCode < FunctionOne + FunctionKeys)
        return Qt::Key(Qt::Key_F1 + (keyCode - FunctionOne));
    for (const KeyCodePair& pair : NamedKeys) {
        if (pair.code == keyCode)
            return pair.key;   // the first of a code's keys: Tab before Backtab, Return before Enter
    }
    return Qt::Key_unknown;
}

MouseArguments mouseArguments(const QMouseEvent& event, double layoutScale)
{
    MouseArguments a;
    // Qt names no single button for a move, so the held ones are read instead: dragging with left
    // and right down gives 1 + 2 = 3.
    a.button = event.type() == QEvent::MouseMove ? buttonMaskFor(event.buttons()) : buttonFor(event.button());
    a.shift = shiftMaskFor(event.modifiers());
    const QPointF at = pointInTwips(event.position(), layoutScale);
    a.x = float(at.x());
    a.y = float(at.y());
    return a;
}

} // namespace vk
