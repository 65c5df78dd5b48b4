// SPDX-License-Identifier: MIT
#pragma once

#include "components/viewer/ViewerWindow.h"

#include <QApplication>
#include <QEvent>
#include <QList>

namespace vk::test {

// The picture viewer's windows open now, in the application's order of top-level widgets.
inline QList<ViewerWindow*> viewerWindows()
{
    QList<ViewerWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ViewerWindow*>(widget))
            windows.append(window);
    return windows;
}

// Closes every viewer window and lets Qt delete them.
inline void closeViewerWindows()
{
    for (ViewerWindow* window : viewerWindows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vk::test
