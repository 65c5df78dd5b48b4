// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vk {

// Qt reads GIF but cannot write it, so the generator carries this small GIF89a encoder:
// one frame, one global colour table, LZW-compressed pixel data.
class GifWriter
{
public:
    // The image must be Format_Indexed8 with 1..256 colours; the table is padded to a power of two.
    static QByteArray encode(const QImage &indexedImage);
    static bool save(const QImage &indexedImage, const QString &path);

private:
    static QByteArray compress(const QImage &image, int minCodeSize);
};

} // namespace vk
