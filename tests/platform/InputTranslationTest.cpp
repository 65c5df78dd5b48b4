// SPDX-License-Identifier: MIT
#include "platform/InputTranslation.h"
#include "platform/ColourValue.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace vk {
namespace {

// Checks the translation of Qt key events, mouse buttons, positions and colours into plain
// numbers, and of some of those numbers back into Qt values. A table of key cases drives one
// parameterised test: a row becomes a QKeyEvent, which goes through the code, shift and character
// functions in turn. A second key test starts from the codes, looks up a Qt key for each and
// translates it again. The mouse and colour tests use fixed values and, for system colours, a
// palette in which the tested roles all differ.
struct KeyCase {
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores, and needs it to be unique in the table.
    const char* name;
    QEvent::Type type;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The text the event carries. With Ctrl held it may be the control character or the plain
    // letter: "\x01" for Ctrl+A and "z" for Ctrl+Z both have to end as the control number, 1 and
    // 26.
    QString text;
    // 0 where the key has no code, as for F13 or a letter outside A to Z.
    short code;
    // A sum of bits: 1 for Shift, 2 for Ctrl, 4 for Alt. Ctrl with Shift is 3, Ctrl with Alt is 6.
    short shift;
    // 0 when the key types nothing. Delete expects 0 although its event carries the text "\x7f".
    short ascii;
};

const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers Alt = Qt::AltModifier;
const Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;
constexpr QEvent::Type Press = QEvent::KeyPress;
constexpr QEvent::Type Release = QEvent::KeyRelease;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesCodeShiftAndCharacter)
{
    const KeyCase& c = GetParam();
    const QKeyEvent event(c.type, c.key, c.modifiers, c.text);
    EXPECT_EQ(keyCodeFor(event), c.code);
    EXPECT_EQ(shiftMaskFor(event), c.shift);
    EXPECT_EQ(keyAsciiFor(event), c.ascii);
}

// For a modifier key pressed or released on its own, the expected shift is the state after the
// event, whatever the event itself reports: pressing Ctrl gives 2 with or without ControlModifier,
// releasing it gives 0 both ways, and pressing Alt while Ctrl is held gives 2 + 4 = 6. Keypad
// digits have codes of their own, from 96 for 0 to 105 for 9.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"LowerA", Press, Qt::Key_A, None, "a", 65, 0, 'a'},
        KeyCase{"ShiftA", Press, Qt::Key_A, Shift, "A", 65, 1, 'A'},
        KeyCase{"CtrlAFromWindowSystem", Press, Qt::Key_A, Ctrl, "\x01", 65, 2, 1},
        KeyCase{"CtrlZAsTestsSendIt", Press, Qt::Key_Z, Ctrl, "z", 90, 2, 26},
        KeyCase{"CtrlShiftC", Press, Qt::Key_C, Ctrl | Shift, "C", 67, 3, 3},
        KeyCase{"CtrlDigitTypesNothing", Press, Qt::Key_1, Ctrl, "1", 49, 2, 0},
        KeyCase{"AltFIsAnAccessKey", Press, Qt::Key_F, Alt, "f", 70, 4, 0},
        KeyCase{"AltGrTypesItsCharacter", Press, Qt::Key_At, Ctrl | Alt, "@", 0, 6, '@'},
        KeyCase{"CtrlAlonePressed", Press, Qt::Key_Control, None, "", 17, 2, 0},
        KeyCase{"CtrlAloneReleased", Release, Qt::Key_Control, Ctrl, "", 17, 0, 0},
        // Window systems differ in whether the event already carries the key's own bit.
        KeyCase{"CtrlAlonePressedReportingCtrl", Press, Qt::Key_Control, Ctrl, "", 17, 2, 0},
        KeyCase{"CtrlAloneReleasedReportingNone", Release, Qt::Key_Control, None, "", 17, 0, 0},
        KeyCase{"ShiftAlonePressed", Press, Qt::Key_Shift, None, "", 16, 1, 0},
        KeyCase{"AltPressedWithCtrlHeld", Press, Qt::Key_Alt, Ctrl, "", 18, 6, 0},
        KeyCase{"Digit7", Press, Qt::Key_7, None, "7", 55, 0, '7'},
        KeyCase{"Keypad0", Press, Qt::Key_0, Keypad, "0", 96, 0, '0'},
        KeyCase{"Keypad9", Press, Qt::Key_9, Keypad, "9", 105, 0, '9'},
        KeyCase{"KeypadEnter", Press, Qt::Key_Enter, Keypad, "\r", 13, 0, 13},
        KeyCase{"Return", Press, Qt::Key_Return, None, "\r", 13, 0, 13},
        KeyCase{"Backspace", Press, Qt::Key_Backspace, None, "\b", 8, 0, 8},
        KeyCase{"Tab", Press, Qt::Key_Tab, None, "\t", 9, 0, 9},
        KeyCase{"Backtab", Press, Qt::Key_Backtab, Shift, "", 9, 1, 9},
        KeyCase{"Escape", Press, Qt::Key_Escape, None, "\x1b", 27, 0, 27},
        KeyCase{"Space", Press, Qt::Key_Space, None, " ", 32, 0, ' '},
        KeyCase{"DeleteTypesNothing", Press, Qt::Key_Delete, None, "\x7f", 46, 0, 0},
        KeyCase{"Insert", Press, Qt::Key_Insert, None, "", 45, 0, 0},
        KeyCase{"PageUp", Press, Qt::Key_PageUp, None, "", 33, 0, 0},
        KeyCase{"PageDown", Press, Qt::Key_PageDown, None, "", 34, 0, 0},
        KeyCase{"End", Press, Qt::Key_End, None, "", 35, 0, 0},
        KeyCase{"Home", Press, Qt::Key_Home, None, "", 36, 0, 0},
        KeyCase{"ShiftLeft", Press, Qt::Key_Left, Shift, "", 37, 1, 0},
        KeyCase{"Up", Press, Qt::Key_Up, None, "", 38, 0, 0},
        KeyCase{"CtrlRight", Press, Qt::Key_Right, Ctrl, "", 39, 2, 0},
        KeyCase{"Down", Press, Qt::Key_Down, None, "", 40, 0, 0},
        KeyCase{"ApplicationsKey", Press, Qt::Key_Menu, None, "", 93, 0, 0},
        KeyCase{"F1", Press, Qt::Key_F1, None, "", 112, 0, 0},
        KeyCase{"F12", Press, Qt::Key_F12, None, "", 123, 0, 0},
        KeyCase{"F13HasNoCode", Press, Qt::Key_F13, None, "", 0, 0, 0},
        KeyCase{"UnicodeLetterHasNoCode", Press, Qt::Key_Eacute, None, QString(QChar(0xE9)), 0, 0, 0xE9},
        KeyCase{"ReleaseOfA", Release, Qt::Key_A, Shift, "A", 65, 1, 'A'}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(KeyTranslation, QtKeyForIsTheReverseOfEveryCode)
{
    // Counts the codes that have a key. Without the total checked after the loop, a qtKeyFor that
    // knew no code at all would pass, since unknown codes are skipped.
    int codes = 0;
    for (int code = 1; code < 256; ++code) {
        const Qt::Key key = qtKeyFor(short(code));
        if (key == Qt::Key_unknown)
            continue;
        ++codes;
        // A digit on the main row and its twin on the keypad are the same Qt key, and only
        // KeypadModifier tells them apart: Key_9 has to carry it to come back as 105.
        const Qt::KeyboardModifiers modifiers = (code >= 96 && code <= 105) ? Keypad : None;
        EXPECT_EQ(keyCodeFor(QKeyEvent(Press, key, modifiers)), code) << "code " << code;
    }
    // Letters, digits, keypad digits, function keys and the 21 named codes (Tab and Enter
    // have two keys each but one code).
    EXPECT_EQ(codes, 26 + 10 + 10 + 12 + 19);
    EXPECT_EQ(qtKeyFor(0), Qt::Key_unknown);
    EXPECT_EQ(qtKeyFor(19), Qt::Key_unknown);
    // Return and Enter both translate to 13, and Tab and Backtab both to 9, so the way back must
    // settle on one key of each pair.
    EXPECT_EQ(qtKeyFor(13), Qt::Key_Return);
    EXPECT_EQ(qtKeyFor(9), Qt::Key_Tab);
}

TEST(MouseTranslation, ButtonsShiftsAndTwips)
{
    EXPECT_EQ(buttonFor(Qt::LeftButton), 1);
    EXPECT_EQ(buttonFor(Qt::RightButton), 2);
    EXPECT_EQ(buttonFor(Qt::MiddleButton), 4);
    EXPECT_EQ(buttonFor(Qt::BackButton), 0);
    // Masks add up the buttons held, 1 + 4 = 5 here. A button without a number of its own adds
    // nothing, so right plus an extra button stays 2.
    EXPECT_EQ(buttonMaskFor(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(buttonMaskFor(Qt::RightButton | Qt::ExtraButton4), 2);
    EXPECT_EQ(buttonMaskFor(Qt::NoButton), 0);
    EXPECT_EQ(shiftMaskFor(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftMaskFor(Qt::ControlModifier | Qt::KeypadModifier | Qt::MetaModifier), 2);
    // One pixel is 15 twips, and fractions are kept: 10 * 15 = 150 and 2.5 * 15 = 37.5.
    EXPECT_EQ(pointInTwips(QPointF(10, 2.5)), QPointF(150, 37.5));
}

TEST(ColourValue, StoredRgbIsBlueGreenRed)
{
    EXPECT_EQ(colourFromValue(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(colourFromValue(0x0000FF00), QColor(0, 255, 0));
    EXPECT_EQ(colourFromValue(0x00FF0000), QColor(0, 0, 255));
    // Red sits in the lowest byte: 0x123456 splits into blue 0x12, green 0x34 and red 0x56.
    EXPECT_EQ(colourFromValue(0x00123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(colourFromValue(rgbValue(1, 2, 3)), QColor(1, 2, 3));
}

TEST(ColourValue, SystemColoursComeFromThePalette)
{
    // Every role its own colour, so a wrong role cannot pass by coincidence.
    const QPalette::ColorRole roles[] = {QPalette::Base,        QPalette::Text,       QPalette::Button,
                                         QPalette::ButtonText,  QPalette::Highlight,  QPalette::HighlightedText,
                                         QPalette::ToolTipText, QPalette::ToolTipBase, QPalette::Window,
                                         QPalette::WindowText};
    QPalette palette;
    int shade = 10;
    for (QPalette::ColorRole role : roles) {
        // The shades run from (10, 245, 5) to (190, 65, 95), inside the range of a channel for all
        // ten roles. They are set for the Active group, which is also the group the comparison
        // below reads.
        palette.setColor(QPalette::Active, role, QColor(shade, 255 - shade, shade / 2));
        shade += 20;
    }
    const struct {
        quint32 value;
        QPalette::ColorRole role;
    } cases[] = {
        {SystemWindowColour, QPalette::Base},
        {SystemWindowTextColour, QPalette::Text},
        {SystemButtonFaceColour, QPalette::Button},
        {SystemButtonTextColour, QPalette::ButtonText},
        {SystemHighlightColour, QPalette::Highlight},
        {SystemHighlightTextColour, QPalette::HighlightedText},
        {SystemToolTipTextColour, QPalette::ToolTipText},
        {SystemToolTipBackgroundColour, QPalette::ToolTipBase},
        {SystemMenuTextColour, QPalette::WindowText},
        {0x800000FF, QPalette::Window},   // an index no system colour has
    };
    for (const auto& c : cases)
        EXPECT_EQ(colourFromValue(c.value, palette), palette.color(QPalette::Active, c.role)) << std::hex << c.value;
}

} // namespace
} // namespace vk
