// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QToolButton;

namespace vk {

// A row of picture buttons, each known by its key and counted from 1, laid left to right;
// a hidden button takes no room.
class Toolbar : public TwipsGeometry<QWidget> {
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 345;    // twips
    static constexpr int ButtonHeight = 330;   // twips

    explicit Toolbar(QWidget* parent = nullptr);

    // Returns the new button's index; 0, adding nothing, for a key already in use.
    int addButton(const QString& key, const QPixmap& picture, const QString& toolTip);
    int buttonCount() const { return int(m_buttons.size()); }
    QString buttonKey(int index) const;
    int buttonIndex(const QString& key) const;   // 0 when absent
    void setButtonVisible(const QString& key, bool visible);
    // The button's own setting, whether or not the toolbar is shown.
    bool isButtonVisible(const QString& key) const;
    void setButtonEnabled(const QString& key, bool enabled);
    bool isButtonEnabled(const QString& key) const;
    // A button that shows a mode stays pressed while the mode is on.
    void setButtonPressed(const QString& key, bool pressed);
    bool isButtonPressed(const QString& key) const;
    QString buttonToolTip(const QString& key) const;
    QAbstractButton* button(const QString& key) const;

    // What a click on the button does (nothing for a disabled one).
    void clickButton(const QString& key);


signals:
    void ButtonClick(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Button {
        QString key;
        QToolButton* widget = nullptr;
        bool visible = true;
        // The picture's own size, which the layout's scale enlarges or shrinks.
        QSize iconSize;
    };

    const Button* find(const QString& key) const;
    void layoutButtons();

    QList<Button> m_buttons;
};

} // namespace vk
