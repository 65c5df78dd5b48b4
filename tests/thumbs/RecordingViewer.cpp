// SPDX-License-Identifier: MIT
#include "tests/thumbs/RecordingViewer.h"

namespace vk::test {

QStringList& RecordingViewer::shown()
{
    static QStringList paths;
    return paths;
}

} // namespace vk::test
