// SPDX-License-Identifier: MIT
#include "menus/BalloonToolTip.h"

#include "control/ControlState.h"
#include "platform/AutomationError.h"

namespace vk {

void BalloonToolTip::ToolTipCreate(const QString& /*sText*/, const QString& /*sTitle*/, qint32 /*lStyle*/,
                                   bool /*bCentered*/, quint32 /*lBackColor*/, quint32 /*lForeColor*/)
{
    throw AutomationError(AutomationError::CannotCreateObject, QStringLiteral("Can't create object: balloon tool tip"));
}

void BalloonToolTip::ToolTipDestroy() { m_state.ToolTipObject = nullptr; }

} // namespace vk
