// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace vk {
class ViewerWindow;
}

// The picture viewer that hosts and the control create by the name "ZQV10.clsZQVViewerA".
// Each ShowFile opens a window of its own; the windows stay open when this object goes.
// ShowFiles shows one file of a list in this object's one walking window, made at the first
// call and reused by the next while it is open.
class clsZQVViewerA : public QObject {
    Q_OBJECT
    // The kinds of picture the windows it opens show (vk::PictureKinds as a number); by default
    // JPEG, BMP and GIF.
    Q_PROPERTY(int pictureKinds READ pictureKinds WRITE setPictureKinds)
public:
    static constexpr const char* ClassName = "ZQV10.clsZQVViewerA";

    explicit clsZQVViewerA(QObject* parent = nullptr);

    // Opens a new top-level window showing the picture at `path`, or why it cannot be shown.
    Q_INVOKABLE void ShowFile(const QString& path);
    // Shows file `index` (0-based) of `paths` in the walking window, brought to the front, from
    // where the user steps through the others.
    Q_INVOKABLE void ShowFiles(const QStringList& paths, int index);

    // The walking window while it is open, else none.
    vk::ViewerWindow* walkingWindow() const { return m_window; }

    int pictureKinds() const { return m_pictureKinds; }
    void setPictureKinds(int kinds) { m_pictureKinds = kinds; }

private:
    QPointer<vk::ViewerWindow> m_window;
    int m_pictureKinds;
};
