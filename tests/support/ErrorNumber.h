// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AutomationError.h"

#include <functional>

namespace vk::test {

// The number of the AutomationError the call throws, or 0 when it throws none.
inline int errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

} // namespace vk::test
