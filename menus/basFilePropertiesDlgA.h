// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vk {

class ShellService;

// Shows the desktop's properties of the file at `path`: false, and nothing shown, when the path
// names no existing file; otherwise whether the properties were shown.
bool ShowFileProperties(ShellService& shell, const QString& path);

} // namespace vk
