// SPDX-License-Identifier: MIT
#include "catalogue/PageRequests.h"

#include "catalogue/CatalogueListItem.h"
#include "core/ConstituentParts.h"
#include "core/ThumbGrid.h"

#include <limits>

namespace vk {

// Walks the cells in order, stopping at the first missing entry so that files[k - 1] belongs to
// cell k. The request lists skip absent cells and grow together: without cell 3, requests[2] is
// for cell 4.
PageRequests PageRequests::of(const ControlState& state, const ConstituentParts& parts, qint64 firstThumb,
                              const CellDrawing& drawing)
{
    PageRequests page;
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        // Kept in 64 bits so the range test precedes the narrowing cast.
        const qint64 index = firstThumb + k - 1;
        if (index < std::numeric_limits<qint32>::min() || index > std::numeric_limits<qint32>::max())
            break;
        const FilePtr file = catalogueEntry(state, qint32(index));
        if (!file)
            break;
        page.files.append(file);
        if (const PictureBox* cell = parts.picThumbNail[size_t(k)]) {
            page.requests.append(drawing.request(*cell, file));
            page.cellOfRequest.append(k);
        }
    }
    return page;
}

} // namespace vk
