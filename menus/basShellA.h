// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vk {

class ShellService;

inline constexpr short ShowNormal = 1;

// Hands `file` to the desktop to open with its usual application. The verb, parameters,
// folder and show command are what callers of such an opener pass; on this desktop only the
// file itself reaches it, as a file URL, so nothing in its name can run. True when the desktop
// accepted the request.
bool ShellOpenFile(ShellService& shell, const QString& file, const QString& verb = QStringLiteral("Open"),
                   const QString& parameters = {}, const QString& folder = {}, short showCommand = ShowNormal);

} // namespace vk
