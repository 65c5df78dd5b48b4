// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace vk {

// What a dragged thumbnail carries: the cell it left, that cell's Tag (the catalogue index of
// its picture, or empty for an empty cell) and which control it came from, since an index means
// something only in its own control's catalogue. Drop targets read it back with readThumbDrag.
struct ThumbDrag {
    int cell = 0;
    QString tag;
    quint64 control = 0;
};

inline constexpr const char* ThumbDragMimeType = "application/x-vuekit07-thumbnail";

// The drag data for a cell: the thumbnail for the control's own drop targets and, when there is
// a picture, its file as a file URL for every other application. The caller owns it until a
// drag takes it.
QMimeData* thumbDragData(const ThumbDrag& drag, const QByteArray& nativeFilePath = {});
// The thumbnail a drag carries; nothing when the data is not a thumbnail drag or is damaged.
std::optional<ThumbDrag> readThumbDrag(const QMimeData& data);
// The identity a control's drags carry: an address unique to that control while it lives.
inline quint64 dragIdentityOf(const void* control) { return quint64(quintptr(control)); }
// The thumbnail a drag carries when it comes from the control `identity`; nothing otherwise.
std::optional<ThumbDrag> readOwnThumbDrag(const QMimeData* data, quint64 identity);

} // namespace vk
