// SPDX-License-Identifier: MIT
#include "platform/Services.h"

#include "platform/QtServices.h"

#include <QCoreApplication>

#ifndef VUEKIT07_TITLE
#define VUEKIT07_TITLE "VUEKIT07"
#endif

namespace vk {

Services qtServices()
{
    // Made once and never destroyed: they may be used until the application's very end, and the
    // audio output must not be torn down after the application object is gone.
    static const Services qt{new QtMessageBox, new QtInputBox, new QtPopupMenu, new QtPointer,
                             new QtKeySender,  new QtShell,    new QtSound};
    return qt;
}

Services& services()
{
    static Services current = qtServices();
    return current;
}

Services installServices(const Services& replacement)
{
    Services previous = services();
    services() = replacement;
    return previous;
}

QString libraryTitle() { return QStringLiteral(VUEKIT07_TITLE); }

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

} // namespace vk
