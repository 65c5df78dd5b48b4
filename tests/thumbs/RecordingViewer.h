// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QList>
#include <QStringList>

namespace vk::test {

// Stands in for the picture viewer component in this test program: created by the viewer's
// class name, it records every file it is asked to show.
class RecordingViewer : public QObject {
    Q_OBJECT
public:
    struct Walk {
        const QObject* viewer;
        QStringList paths;
        int index;
    };
    static QStringList& shown();
    static QList<Walk>& walks();

    Q_INVOKABLE void ShowFile(const QString& path) { shown().append(path); }
    Q_INVOKABLE void ShowFiles(const QStringList& paths, int index) { walks().append({this, paths, index}); }
};

} // namespace vk::test
