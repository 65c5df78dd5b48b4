// SPDX-License-Identifier: MIT
#include "platform/Services.h"

#include <QCoreApplication>

#ifndef VUEKIT07_TITLE
#define VUEKIT07_TITLE "VUEKIT07"
#endif

namespace vk {

QString libraryTitle() { return QStringLiteral(VUEKIT07_TITLE); }

// A yield inside a handler that itself runs from a yield would otherwise deliver at most one
// posted event for each level of nesting; sending the posted ones first lets every queued key
// press reach the control before it paints again.
void DoEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace vk
