// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

namespace vk::test {

// Stands in for the picture viewer component in this test program: created by the viewer's
// class name, it records every file it is asked to show.
class RecordingViewer : public QObject {
    Q_OBJECT
public:
    static QStringList& shown();

    Q_INVOKABLE void ShowFile(const QString& path) { shown().append(path); }
};

} // namespace vk::test
