// SPDX-License-Identifier: MIT
#include "control/ControlContext.h"

#include "control/ctlThumbViewA.h"

namespace vk {

// Keeps the owner and builds the parts as its children.
ControlContext::ControlContext(ctlThumbViewA& owner) : control(owner), parts(&owner) {}

} // namespace vk
