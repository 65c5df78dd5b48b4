// SPDX-License-Identifier: MIT
#include "platform/TextBox.h"

#include "platform/CharacterOffer.h"
#include "platform/InputTranslation.h"
#include "platform/PartFocus.h"
#include "platform/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

namespace vk {

namespace {

// The key that types a control character, for replacing one character by another.
Qt::Key keyTyping(short keyAscii)
{
    switch (keyAscii) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    // Other characters have no key here; the replacement event carries them as its text.
    default: return Qt::Key_unknown;
    }
}

} // namespace

TextBox::TextBox(QWidget* parent) : TwipsGeometry(parent), m_focus(new PartFocus(*this))
{
    CharacterOffer::markOfferingPart(*this);
    connect(m_focus, &PartFocus::gained, this, &TextBox::GotFocus);
    connect(m_focus, &PartFocus::lost, this, &TextBox::LostFocus);
}

int TextBox::SelStart() const
{
    // The caret can stand at either end of a selection: dragging back from 5 to 2 leaves it at 2,
    // dragging forward at 5, and the start is 2 both ways.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::setSelStart(int start)
{
    setCursorPosition(qBound(0, start, int(text().size())));
}

void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    // Cut to the text that is left: in 10 characters with the start at 7, a length of 8 selects 3.
    setSelection(start, qBound(0, length, int(text().size()) - start));
}


// Runs in a fixed order: KeyDown, the offer of the character, KeyPress, then the line edit. Each
// of the first three may run outside code, so the box is checked for deletion after each.
void TextBox::keyPressEvent(QKeyEvent* event)
{
    short keyCode = keyCodeFor(*event);
    short shift = shiftMaskFor(*event);
    // A handler may delete the box, and its owner with it.
    const QPointer<TextBox> alive(this);
    emit KeyDown(keyCode, shift);
    if (!alive)
        return;

    const short typed = keyAsciiFor(*event);
    // A key that types no character, such as an arrow, skips the offer and KeyPress.
    if (typed == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    short keyAscii = CharacterOffer::offer(*this, *event, typed);
    if (!alive)
        return;
    // The offer used the character up: accepting the event keeps it from going on to the parent,
    // and KeyPress is not sent.
    if (keyAscii == 0) {
        event->accept();
        return;
    }
    emit KeyPress(keyAscii);
    if (!alive)
        return;
    if (keyAscii == typed) {
        QLineEdit::keyPressEvent(event);
    } else if (keyAscii == 0) {
        event->accept();
    } else {
        // Another character: the line edit types it as if its own key had been pressed,
        // without the modifiers that could turn it into a shortcut.
        const QString text = QChar(ushort(keyAscii));
        QKeyEvent replaced(QEvent::KeyPress, keyTyping(keyAscii), Qt::NoModifier, text,
                           event->isAutoRepeat());
        QLineEdit::keyPressEvent(&replaced);
        // Qt looks at the original event to decide whether the parent gets the key, so the result
        // is copied back from the local one.
        event->setAccepted(replaced.isAccepted());
    }
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its releases too; only the final one emits KeyUp, while KeyDown is sent
    // for every repeat.
    if (!event->isAutoRepeat()) {
        short keyCode = keyCodeFor(*event);
        short shift = shiftMaskFor(*event);
        const QPointer<TextBox> alive(this);
        emit KeyUp(keyCode, shift);
        if (!alive)
            return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    // The line edit finishes its own focus work before m_focus is told; focusOutEvent keeps the
    // same order.
    QLineEdit::focusInEvent(event);
    m_focus->focusIn();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_focus->focusOut(*event);
}

} // namespace vk
