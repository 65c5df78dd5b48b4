// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vk::test {

// Runs `body` in a child process that may not bypass file permissions (as root, the
// capabilities that override them are dropped), and returns what it returned, or -1 when the
// child failed.
int runWithoutFileCapabilities(const std::function<int()>& body);

} // namespace vk::test
