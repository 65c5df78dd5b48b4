// SPDX-License-Identifier: MIT
#include "menus/basShellA.h"

#include "platform/Services.h"

namespace vk {

bool ShellOpenFile(ShellService& shell, const QString& file, const QString& /*verb*/, const QString& /*parameters*/,
                   const QString& /*folder*/, short /*showCommand*/)
{
    return shell.openFile(file);
}

} // namespace vk
