// SPDX-License-Identifier: MIT
#include "menus/ShellActions.h"

#include "core/ControlServices.h"
#include "menus/basFilePropertiesDlgA.h"
#include "menus/basShellA.h"
#include "platform/FileSystemObject.h"
#include "platform/Services.h"

namespace vk {

namespace {

const QString FileGone = QStringLiteral("the file does not exist any more");
const QString NotCarriedOut = QStringLiteral("the desktop did not carry it out");

void tell(ControlServices& services, const QString& action, const QString& path, const QString& reason)
{
    services.messageBox().show(QStringLiteral("Cannot %1 \"%2\": %3.").arg(action, path, reason), OKOnly | Exclamation,
                               QString());
}

QString failureOf(const ShellService& shell)
{
    const QString reason = shell.failureReason();
    return reason.isEmpty() ? NotCarriedOut : reason;
}

} // namespace

void OpenPictureFile(ControlServices& services, const QString& path)
{
    ShellService& shell = services.shell();
    if (!services.thumbnails().shellFailureMessages) {
        ShellOpenFile(shell, path);
        return;
    }
    const QString action = QStringLiteral("open");
    if (!FileSystemObject().FileExists(path)) {
        tell(services, action, path, FileGone);
        return;
    }
    if (const QString reason = shell.whyCannotOpen(path); !reason.isEmpty()) {
        tell(services, action, path, reason);
        return;
    }
    if (!ShellOpenFile(shell, path))
        tell(services, action, path, failureOf(shell));
}

void ShowPictureProperties(ControlServices& services, const QString& path)
{
    ShellService& shell = services.shell();
    const bool shown = ShowFileProperties(shell, path);
    if (shown || !services.thumbnails().shellFailureMessages)
        return;
    const bool exists = FileSystemObject().FileExists(path);
    tell(services, QStringLiteral("show the properties of"), path, exists ? failureOf(shell) : FileGone);
}

} // namespace vk
