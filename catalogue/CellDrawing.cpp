// SPDX-License-Identifier: MIT
#include "catalogue/CellDrawing.h"

#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace vk {

namespace {

// Room above and below the name, in logical pixels.
constexpr int NamePadding = 1;

// The desktop's smallest readable font; where it is no smaller than the general font (Qt's own
// theme, without a desktop's, gives 12 points for it), the general one.
QFont nameFont()
{
    const QFont smallest = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    return QFontInfo(smallest).pointSizeF() < QFontInfo(general).pointSizeF() ? smallest : general;
}

// The band's height in twips: one line of the name's font and its padding, never more than the
// cell's half, so a small cell keeps room for its picture.
int nameBandHeight(const PictureBox& cell)
{
    const int line = (QFontMetrics(nameFont()).height() + 2 * NamePadding) * TwipsPerPixel;
    return qMin(line, cell.ScaleHeight() / 2);
}

const QColor NameColour(Qt::black);

} // namespace

CellDrawing CellDrawing::from(const ThumbnailSettings& settings)
{
    return CellDrawing(pictureFitFor(settings), settings.namesUnderPictures ? Names::UnderPictures : Names::Hidden);
}

QRect CellDrawing::nameBand(const PictureBox& cell) const
{
    if (m_names == Names::Hidden)
        return {};
    const int height = nameBandHeight(cell);
    return QRect(0, cell.ScaleHeight() - height, cell.ScaleWidth(), height);
}

QRect CellDrawing::pictureArea(const PictureBox& cell) const
{
    const int band = m_names == Names::Hidden ? 0 : nameBandHeight(cell);
    return QRect(0, 0, cell.ScaleWidth(), cell.ScaleHeight() - band);
}

PictureDecodePool::Request CellDrawing::request(const PictureBox& cell, const FilePtr& file) const
{
    return {file->Path(), cell.pixelsOf(pictureArea(cell)), file, m_fit};
}

void CellDrawing::paint(PictureBox& cell, const QImage& picture, const QString& name) const
{
    if (!picture.isNull())
        cell.PaintPicture(picture, pictureArea(cell), m_fit);
    if (m_names == Names::UnderPictures)
        cell.PaintText(name, nameBand(cell), nameFont(), NameColour);
}

} // namespace vk
