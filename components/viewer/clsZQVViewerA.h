// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The picture viewer that hosts and the control create by the name "ZQV10.clsZQVViewerA".
// Each ShowFile opens a window of its own; the windows stay open when this object goes.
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

    int pictureKinds() const { return m_pictureKinds; }
    void setPictureKinds(int kinds) { m_pictureKinds = kinds; }

private:
    int m_pictureKinds;
};
