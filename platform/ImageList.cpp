// SPDX-License-Identifier: MIT
#include "platform/ImageList.h"

#include "platform/ColourValue.h"

namespace vk {

// Makes a pixmap of each picture as it is added, clearing the mask colour first, and hands pixmaps
// out by 1-based index.
ImageList::ImageList(QObject* parent) : QObject(parent) {}

void ImageList::setMaskColor(quint32 colour)
{
    m_maskColor = colour;
    m_useMask = true;
}

int ImageList::add(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (m_useMask) {
        // Both sides drop their alpha byte, so red, green and blue alone decide the match; a
        // matching pixel becomes 0, which is fully transparent.
        const QRgb mask = colourFromValue(m_maskColor).rgb() & RGB_MASK;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((line[x] & RGB_MASK) == mask)
                    line[x] = 0;
            }
        }
    }
    m_pixmaps.append(QPixmap::fromImage(image));
    return count();
}

QPixmap ImageList::pixmap(int index) const
{
    return (index >= 1 && index <= count()) ? m_pixmaps.at(index - 1) : QPixmap();
}

} // namespace vk
