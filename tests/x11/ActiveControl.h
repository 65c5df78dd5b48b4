// SPDX-License-Identifier: MIT
#pragma once

#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"

#include <QTest>

namespace vk::test {

// Reads the settings into the control, gives it `size` when that is valid, shows it near the
// screen's corner and waits until the window manager has made it the active window; whether it did.
inline bool showActive(ctlThumbViewA& control, const PropertyBag& settings, QSize size = {})
{
    control.ReadProperties(settings);
    if (size.isValid())
        control.resize(size);
    control.move(40, 40);
    control.show();
    control.activateWindow();
    return QTest::qWaitForWindowActive(&control);
}

} // namespace vk::test
