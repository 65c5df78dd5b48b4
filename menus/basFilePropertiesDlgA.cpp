// SPDX-License-Identifier: MIT
#include "menus/basFilePropertiesDlgA.h"

#include "platform/FileSystemObject.h"
#include "platform/Services.h"

namespace vk {

// Checks that the path names an existing file before handing it to the shell, and passes the
// shell's answer back.
bool ShowFileProperties(ShellService& shell, const QString& path)
{
    if (!FileSystemObject().FileExists(path))
        return false;
    return shell.showProperties(path);
}

} // namespace vk
