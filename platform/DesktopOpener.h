// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vk {

// Why the desktop would not open the file at `path` with an application, in words for the user:
// no program that opens files (xdg-open) is on the PATH, or no application is set for the file's
// type (asked of xdg-mime, when it is installed). Empty when it would, or when that cannot be told.
// Runs xdg-mime and waits for its answer, a moment at most.
QString whyDesktopCannotOpen(const QString& path);

// The words for a desktop that has no program to open files with.
QString noFileOpenerText();

} // namespace vk
