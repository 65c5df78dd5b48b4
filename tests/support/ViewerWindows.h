// SPDX-License-Identifier: MIT
#pragma once

#include "components/viewer/ViewerWindow.h"

#include <QApplication>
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

} // namespace vk::test
