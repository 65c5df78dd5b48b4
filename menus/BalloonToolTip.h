// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vk {

struct ControlState;

// The balloon tool tip the host asks for over the control.
class BalloonToolTip {
public:
    explicit BalloonToolTip(ControlState& state) : m_state(state) {}

    // Throws AutomationError 429 while no balloon tool-tip component is installed with the
    // library: creating one fails as it does wherever the component is missing.
    void ToolTipCreate(const QString& sText, const QString& sTitle, qint32 lStyle, bool bCentered, quint32 lBackColor,
                       quint32 lForeColor);
    // Lets go of the tool tip, if there is one.
    void ToolTipDestroy();

private:
    ControlState& m_state;
};

} // namespace vk
