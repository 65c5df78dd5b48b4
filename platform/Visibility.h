// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// Whether a part, or a group of parts, is to be shown or hidden.
enum class Visibility { Hidden, Shown };

} // namespace vk
