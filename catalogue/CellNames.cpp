// SPDX-License-Identifier: MIT
#include "catalogue/CellNames.h"

#include "catalogue/CatalogueListItem.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "core/ThumbGrid.h"

namespace vk {

QString cellName(const ControlState& state, const QString& tag)
{
    const FilePtr file = catalogueEntry(state, tag);
    if (!file)
        return EmptyCellName;
    // All five values go in by one arg call, so a file name that itself contains "%2" is not
    // substituted again. TotalPages is a double, printed with no decimals and no exponent.
    return QStringLiteral("%1, picture %2 of %3, page %4 of %5")
        .arg(file->Name(), tag, QString::number(state.TotalPictures), QString::number(state.CurrentPage),
             QString::number(state.TotalPages, 'f', 0));
}

void nameCells(const ControlState& state, ConstituentParts& parts)
{
    // Cells count from 1, so slot 0 of the array is left alone.
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        PictureBox* cell = parts.picThumbNail[size_t(k)];
        if (!cell)
            continue;
        if (const QString name = cellName(state, cell->Tag()); name != cell->accessibleName())
            cell->setAccessibleName(name);
    }
}

} // namespace vk
