// SPDX-License-Identifier: MIT
#include "thumbs/ThumbGrid.h"

#include "control/ConstituentParts.h"

namespace vk {

void CreateThumbCells(ConstituentParts& p)
{
    PictureBox* cellTemplate = p.picThumbNail[0];
    Shape* frameTemplate = p.picBorder[0];
    cellTemplate->setVisible(false);
    frameTemplate->setVisible(false);
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        PictureBox*& cell = p.picThumbNail[size_t(i)];
        if (!cell) {
            cell = new PictureBox(p.picThumbContainer1);
            cell->setObjectName(QStringLiteral("picThumbNail(%1)").arg(i));
            cell->Move(0, 0, cellTemplate->Width(), cellTemplate->Height());
            cell->setBackColor(cellTemplate->BackColor());
            cell->Cls();
            cell->setTabStop(true);
            cell->setTag(QString());
        }
        cell->Move(cellLeft(i), cellTop(i), cellTemplate->Width(), cellTemplate->Height());
        cell->setVisible(true);

        Shape*& frame = p.picBorder[size_t(i)];
        if (!frame) {
            frame = new Shape(p.picThumbContainer1);
            frame->setObjectName(QStringLiteral("picBorder(%1)").arg(i));
            frame->setBorderColor(frameTemplate->BorderColor());
            frame->setBorderWidth(frameTemplate->BorderWidth());
            frame->setFillColor(frameTemplate->FillColor());
            frame->setFillSolid(frameTemplate->FillSolid());
            frame->setVisible(false);
        }
        // From the cell's twips, not its pixel-rounded place, so the two roundings do not add up.
        frame->Move(cellLeft(i) - FrameMargin, cellTop(i) - FrameMargin, cellTemplate->Width() + 2 * FrameMargin,
                    cellTemplate->Height() + 2 * FrameMargin);
        // Frames and the focus mark lie behind the cells: only their band around a cell shows.
        frame->lower();
    }
    p.Border->lower();
}

} // namespace vk
