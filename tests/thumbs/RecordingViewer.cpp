// SPDX-License-Identifier: MIT
#include "tests/thumbs/RecordingViewer.h"

namespace vk::test {

// The list is shared by every recorder and outlives them, so tests clear it themselves.
QStringList& RecordingViewer::shown()
{
    static QStringList paths;
    return paths;
}

QList<RecordingViewer::Walk>& RecordingViewer::walks()
{
    static QList<Walk> calls;
    return calls;
}

} // namespace vk::test
