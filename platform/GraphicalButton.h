// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QAbstractButton>
#include <QPixmap>

namespace vk {

// A push button that shows only a picture, centred on a white face inside a raised frame
// that sinks while the button is held down.
class GraphicalButton : public TwipsGeometry<QAbstractButton> {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }


    QSize sizeHint() const override;

signals:
    // Activation by the mouse or by Space.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace vk
