// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace vk {

// Scales the whole of a control's layout with the control's size: one factor for every part,
// the largest at which the design size fits the control, so every part stays inside it and in
// proportion; at the design size the factor is 1 and the layout today's. The parts' font
// follows the same factor. After a change of factor `redraw` runs once, from the event loop,
// to draw the pictures again at their new sizes.
class SizeFollowingLayout final : public QObject {
public:
    SizeFollowingLayout(QWidget& control, QSize designPixels, std::function<void()> redraw);

    // The factor for a control of `size`.
    static double scaleFor(QSize size, QSize designPixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void redrawLater();

    QWidget& m_control;
    const QSize m_designPixels;
    const std::function<void()> m_redraw;
    const QFont m_designFont;
    bool m_redrawPending = false;
};

} // namespace vk
