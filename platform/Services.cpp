// SPDX-License-Identifier: MIT
#include "platform/Services.h"

#include <QCoreApplication>

#ifndef VUEKIT07_TITLE
#define VUEKIT07_TITLE "VUEKIT07"
#endif

namespace vk {

QString libraryTitle() { return QStringLiteral(VUEKIT07_TITLE); }

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

} // namespace vk
