// SPDX-License-Identifier: MIT
#include "tests/support/PictureFolder.h"

#include "platform/NativePath.h"
#include "tests/support/NativeTree.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <fcntl.h>
#include <unistd.h>

namespace vk::test {

namespace {
// Encodes in memory through a QBuffer, so one result can be written under many names, as
// addJpegs() does. RGB32 carries no transparency, so an alpha value in `colour` is dropped.
QByteArray encoded(const QColor& colour, QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// WriteOnly truncates, so a name used twice keeps just the later content, and empty content makes
// an empty file. A short write counts as a failure; qFatal ends the program, so callers need no
// check of their own.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write test file %s", qPrintable(path));
}
} // namespace

PictureFolder::PictureFolder()
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary folder");
    // QTemporaryDir removes by Qt's names, which miss names that are not UTF-8, and leaves
    // entries it has no rights to; the bytes of the names reach them all.
    m_dir.setAutoRemove(false);
}

// Runs before m_dir is destroyed, which then removes nothing because the constructor turned
// auto-remove off. A failure is a warning, so it does not end the test program.
PictureFolder::~PictureFolder()
{
    if (!removeNativeTree(NativePath::encode(m_dir.path())))
        qWarning("cannot remove the test folder %s", qPrintable(m_dir.path()));
}

// The seed is fixed, so the same size gives the same pixels on every run.
QImage PictureFolder::noisyImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// The right and bottom parts take what halving leaves over, so odd sizes are covered too: 5 x 3
// gives red 2 x 1, green 3 x 1, blue 2 x 2 and white 3 x 2.
QImage PictureFolder::quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, size.width() - w, h, Qt::green);
    p.fillRect(0, h, w, size.height() - h, Qt::blue);
    p.fillRect(w, h, size.width() - w, size.height() - h, Qt::white);
    return image;
}

QByteArray PictureFolder::jpegBytes(const QColor& colour, QSize size) { return encoded(colour, size, "JPEG"); }
QByteArray PictureFolder::bmpBytes(const QColor& colour, QSize size) { return encoded(colour, size, "BMP"); }

QByteArray PictureFolder::gifBytes()
{
    // GIF89a, 2 x 2, a two-colour palette (blue, white), all pixels colour 0.
    static const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0,
        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,                    // palette
        0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0,                       // image descriptor
        0x02, 0x02, 0x84, 0x51, 0x00,                          // LZW min code 2, 2 bytes of data
        0x3B};
    // The length is passed because the data holds zero bytes, at which a plain C string would end.
    return QByteArray(reinterpret_cast<const char*>(gif), sizeof gif);
}

QString PictureFolder::addJpeg(const QString& name, const QColor& colour, QSize size)
{
    return addFile(name, jpegBytes(colour, size));
}

QString PictureFolder::addBmp(const QString& name, const QColor& colour, QSize size)
{
    return addFile(name, bmpBytes(colour, size));
}

QString PictureFolder::addGif(const QString& name) { return addFile(name, gifBytes()); }

QString PictureFolder::addFile(const QString& name, const QByteArray& content)
{
    QString path = m_dir.filePath(name);
    writeFile(path, content);
    return path;
}

// Joins the path as bytes and calls open() directly, so the name never passes through a QString on
// its way to the disk. Unlike addFile(), it returns the name alone, without the folder.
QString PictureFolder::addNativeName(const QByteArray& name, const QByteArray& content)
{
    const QByteArray path = NativePath::encode(m_dir.path()) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size())
        qFatal("cannot write test file with a raw name");
    ::close(fd);
    return NativePath::decode(name);
}

void PictureFolder::addJpegs(int count, const QString& pattern)
{
    const QByteArray bytes = jpegBytes(Qt::red, {8, 8});
    // Numbers padded to one width, so name order is number order.
    const int width = qMax(4, int(QString::number(count).size()));
    // A count of 60 gives 0001 to 0060; a count of 12000 widens the numbers to 00001 to 12000.
    // Zero makes no file.
    for (int i = 1; i <= count; ++i)
        writeFile(m_dir.filePath(pattern.arg(i, width, 10, QLatin1Char('0'))), bytes);
}

} // namespace vk::test
