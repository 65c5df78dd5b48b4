// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QLineEdit>

namespace vk {

class PartFocus;

// A one-line text box whose key events reach the owner before the line edit acts on them.
class TextBox : public TwipsGeometry<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString& text) { QLineEdit::setText(text); }

    // The selection as start and length; with nothing selected, the caret and 0.
    int SelStart() const;
    int SelLength() const;
    // Moves the caret and drops the selection.
    void setSelStart(int start);
    // Selects from SelStart on.
    void setSelLength(int length);


signals:
    void GotFocus();
    void LostFocus();
    // The code only informs: the line edit handles the key whatever the handler leaves.
    void KeyDown(short& keyCode, short& shift);
    // For keys that type a character (Enter and Backspace included), after KeyDown and after a
    // key preview has seen the character: 0 cancels the character or edit, another value is
    // typed instead.
    void KeyPress(short& keyAscii);
    void KeyUp(short& keyCode, short& shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PartFocus* m_focus = nullptr;
};

} // namespace vk
