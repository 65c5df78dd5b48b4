// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CellDrawing.h"
#include "platform/File.h"
#include "platform/PictureDecodePool.h"

#include <QList>

namespace vk {

struct ConstituentParts;
struct ControlState;

// The pictures of the page that starts at a catalogue index: its entries up to the first index
// outside the catalogue or empty entry, and a decode request, at the size it is drawn at in its
// cell, for each entry whose cell exists.
struct PageRequests {
    QList<FilePtr> files;
    QList<PictureDecodePool::Request> requests;
    QList<int> cellOfRequest; // the cell (1 to 25) each request is for

    static PageRequests of(const ControlState& state, const ConstituentParts& parts, qint64 firstThumb,
                           const CellDrawing& drawing);
};

} // namespace vk
