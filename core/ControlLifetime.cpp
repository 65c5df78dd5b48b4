// SPDX-License-Identifier: MIT
#include "core/ControlLifetime.h"

#include "platform/Services.h"

namespace vk {

// Pumps events once, taking the guard first because control may dangle afterwards.
void yieldWithin(const QObject& control)
{
    const LifetimeGuard guard(control);
    DoEvents();
    guard.check();
}

} // namespace vk
