// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vk {

class ControlServices;

// Open and Properties on a picture file, as the menus and the lists run them. While the
// control's shellFailureMessages setting is on, a message box tells the user when the desktop
// cannot carry one out, naming the file and the reason; off, a failure shows nothing.
void OpenPictureFile(ControlServices& services, const QString& path);
void ShowPictureProperties(ControlServices& services, const QString& path);

} // namespace vk
