// SPDX-License-Identifier: MIT
#include "platform/Toolbar.h"

#include "platform/CrispBitmap.h"
#include "platform/Twips.h"

#include <QToolButton>

namespace vk {

// Keeps a row of tool buttons in m_buttons, each entry holding a key, its widget, a visibility
// flag and the picture's unscaled size. Calls that take a key search the list from the front, and
// do nothing or return an empty result when the key is absent. Adding, showing or hiding a button
// places the row again, and a click comes out as ButtonClick with the button's key.
Toolbar::Toolbar(QWidget* parent) : TwipsGeometry(parent) {}

int Toolbar::addButton(const QString& key, const QPixmap& picture, const QString& toolTip)
{
    // Empty keys skip the duplicate check, so several buttons may have one; a lookup by an empty
    // key finds the first of them.
    if (!key.isEmpty() && find(key))
        return 0;
    auto* widget = new QToolButton(this);
    widget->setAutoRaise(true);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setIcon(crispIcon(picture));
    // A null picture leaves an invalid size, which tells resizeEvent that there is no icon to
    // scale.
    const QSize iconSize = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    if (!picture.isNull())
        widget->setIconSize(iconSize);
    widget->setToolTip(toolTip);
    connect(widget, &QToolButton::clicked, this, [this, key] { emit ButtonClick(key); });
    m_buttons.append(Button{key, widget, true, iconSize});
    // Shown explicitly: a child added to a toolbar already on screen stays hidden otherwise.
    widget->setVisible(true);
    layoutButtons();
    return buttonCount();
}

QString Toolbar::buttonKey(int index) const
{
    return (index >= 1 && index <= buttonCount()) ? m_buttons.at(index - 1).key : QString();
}

int Toolbar::buttonIndex(const QString& key) const
{
    for (int i = 0; i < buttonCount(); ++i) {
        if (m_buttons.at(i).key == key)
            return i + 1;
    }
    return 0;
}

// The pointer refers into m_buttons, so use it before the list next changes.
const Toolbar::Button* Toolbar::find(const QString& key) const
{
    const int index = buttonIndex(key);
    return index ? &m_buttons.at(index - 1) : nullptr;
}

void Toolbar::setButtonVisible(const QString& key, bool visible)
{
    const int index = buttonIndex(key);
    if (!index)
        return;
    Button& button = m_buttons[index - 1];
    button.visible = visible;
    button.widget->setVisible(visible);
    layoutButtons();
}

bool Toolbar::isButtonVisible(const QString& key) const
{
    const Button* button = find(key);
    return button && button->visible;
}

void Toolbar::setButtonEnabled(const QString& key, bool enabled)
{
    if (const Button* button = find(key))
        button->widget->setEnabled(enabled);
}

bool Toolbar::isButtonEnabled(const QString& key) const
{
    const Button* button = find(key);
    return button && button->widget->isEnabled();
}

void Toolbar::setButtonPressed(const QString& key, bool pressed)
{
    if (const Button* button = find(key)) {
        // Qt ignores setChecked on a button that is not checkable, so this has to come first.
        button->widget->setCheckable(true);
        button->widget->setChecked(pressed);
    }
}

bool Toolbar::isButtonPressed(const QString& key) const
{
    const Button* button = find(key);
    return button && button->widget->isChecked();
}

QString Toolbar::buttonToolTip(const QString& key) const
{
    const Button* button = find(key);
    return button ? button->widget->toolTip() : QString();
}

QAbstractButton* Toolbar::button(const QString& key) const
{
    const Button* button = find(key);
    return button ? button->widget : nullptr;
}

void Toolbar::clickButton(const QString& key)
{
    if (const Button* button = find(key))
        button->widget->click();
}

void Toolbar::resizeEvent(QResizeEvent* event)
{
    // The pictures grow and shrink with the layout's scale, as the buttons do.
    const double scale = layoutScale(this);
    // Scaling starts from the stored size, not the current one, so rounding does not build up: a
    // 16 by 16 picture gets 24 by 24 at scale 1.5.
    for (const Button& button : std::as_const(m_buttons)) {
        if (button.iconSize.isValid())
            button.widget->setIconSize((QSizeF(button.iconSize) * scale).toSize());
    }
    QWidget::resizeEvent(event);
}

void Toolbar::layoutButtons()
{
    // Positions add up in twips and are rounded to pixels per button: at scale 1 the second
    // visible button starts at 345 / 15 = 23 pixels.
    int leftTwips = 0;
    for (const Button& button : std::as_const(m_buttons)) {
        if (!button.visible)
            continue;
        moveTwips(button.widget, leftTwips, 0, ButtonWidth, ButtonHeight);
        leftTwips += ButtonWidth;
    }
}


} // namespace vk
