// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace vk::test {

// A temporary folder that tests fill with tiny pictures and other files. It goes with everything
// in it when the object does, also names that are not UTF-8 and entries a test locked.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    QString addJpeg(const QString& name, const QColor& colour = Qt::red, QSize size = {40, 30});
    QString addBmp(const QString& name, const QColor& colour = Qt::green, QSize size = {40, 30});
    QString addGif(const QString& name); // a 2 x 2 blue picture
    QString addFile(const QString& name, const QByteArray& content = {});
    // A file whose name is given as raw bytes (which need not be UTF-8); returns the decoded name.
    QString addNativeName(const QByteArray& name, const QByteArray& content);
    // `count` JPEG files named with `pattern` (one "%1" for a 4-digit number from 1).
    void addJpegs(int count, const QString& pattern = QStringLiteral("pic%1.jpg"));

    static QByteArray jpegBytes(const QColor& colour, QSize size = {40, 30});
    static QByteArray bmpBytes(const QColor& colour, QSize size = {40, 30});
    static QByteArray gifBytes();
    // Busy random pixels, so that encoded data is long (to cut in the middle, or slow to decode).
    static QImage noisyImage(QSize size);
    // Red, green / blue, white: any turn, mirror or stretch on the way moves at least two corners.
    static QImage quadrants(QSize size);

private:
    QTemporaryDir m_dir;
};

} // namespace vk::test
