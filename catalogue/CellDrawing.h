// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"
#include "platform/PictureDecodePool.h"
#include "platform/PictureFit.h"

#include <QImage>
#include <QRect>

namespace vk {

class PictureBox;
struct ThumbnailSettings;

// How a page draws into its cells, measured on each cell as it is now, so it holds for cells of
// any size: each picture stretched over its cell or with its shape kept and centred; and, with
// names shown, the file's name in a band at the cell's foot, the picture in the area above it.
class CellDrawing {
public:
    enum class Names { Hidden, UnderPictures };

    CellDrawing() = default;
    CellDrawing(PictureFit fit, Names names) : m_fit(fit), m_names(names) {}
    static CellDrawing from(const ThumbnailSettings& settings);

    // Where the picture goes in the cell, in twips.
    QRect pictureArea(const PictureBox& cell) const;
    // Where the name goes: empty while names are hidden.
    QRect nameBand(const PictureBox& cell) const;
    // The decode that draws `file` into the cell at the device pixels it covers there.
    PictureDecodePool::Request request(const PictureBox& cell, const FilePtr& file) const;
    // Draws the decoded picture (none when it could not be made) and the name into the cell.
    void paint(PictureBox& cell, const QImage& picture, const QString& name) const;

private:
    PictureFit m_fit = PictureFit::Stretch;
    Names m_names = Names::Hidden;
};

} // namespace vk
