// SPDX-License-Identifier: MIT
#include "tests/thumbs/RecordingViewer.h"

#include "platform/ObjectRegistry.h"

namespace vk::test {

QStringList& RecordingViewer::shown()
{
    static QStringList paths;
    return paths;
}

void RecordingViewer::install()
{
    static const bool installed =
        registerClass(QStringLiteral("ZQV10.clsZQVViewerA"), [](QWidget*) -> QObject* { return new RecordingViewer; });
    (void)installed;
}

} // namespace vk::test
