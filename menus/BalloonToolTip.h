// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace vk {

struct ControlState;

// The balloon tool tip the host attaches to the thumbnail area, made by the tool-tip component.
class BalloonToolTip {
public:
    static constexpr const char* ComponentClassName = "rodx10.BalloonTip";

    BalloonToolTip(ControlState& state, QWidget& thumbnailArea) : m_state(state), m_area(thumbnailArea) {}

    // Makes a new tip with these settings, in the component's order (its window, text, title,
    // style, centring, back and fore colour, then the call that makes it real), and lets go
    // of the one before. Throws AutomationError 429 when the component cannot be made; the
    // tip before stays then.
    void ToolTipCreate(const QString& sText, const QString& sTitle, qint32 lStyle, bool bCentered, quint32 lBackColor,
                       quint32 lForeColor);
    // Lets go of the tip, if there is one; it goes away with its object.
    void ToolTipDestroy();

private:
    ControlState& m_state;
    QWidget& m_area;
};

} // namespace vk
