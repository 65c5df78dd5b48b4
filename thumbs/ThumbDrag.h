// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace vk {

// What a dragged thumbnail carries: the cell it left and that cell's Tag (the catalogue index
// of its picture, or empty for an empty cell). Drop targets read it back with readThumbDrag.
struct ThumbDrag {
    int cell = 0;
    QString tag;
};

inline constexpr const char* ThumbDragMimeType = "application/x-vuekit07-thumbnail";

// The drag data for a cell: the thumbnail for the control's own drop targets and, when there is
// a picture, its file as a file URL for every other application. The caller owns it until a
// drag takes it.
QMimeData* thumbDragData(const ThumbDrag& drag, const QByteArray& nativeFilePath = {});
// The thumbnail a drag carries; nothing when the data is not a thumbnail drag or is damaged.
std::optional<ThumbDrag> readThumbDrag(const QMimeData& data);

} // namespace vk
