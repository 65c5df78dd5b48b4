// SPDX-License-Identifier: MIT
#include "thumbs/ThumbDrag.h"

#include <QMimeData>

namespace vk {

// The payload is the cell number and the tag, one per line, in UTF-8.
QMimeData* thumbDragData(const ThumbDrag& drag)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(ThumbDragMimeType), (QString::number(drag.cell) + QLatin1Char('\n') + drag.tag).toUtf8());
    return data;
}

std::optional<ThumbDrag> readThumbDrag(const QMimeData& data)
{
    const QString format = QLatin1String(ThumbDragMimeType);
    if (!data.hasFormat(format))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(data.data(format)).split(QLatin1Char('\n'));
    if (lines.size() != 2)
        return std::nullopt;
    bool ok = false;
    const int cell = lines[0].toInt(&ok);
    if (!ok || cell < 1)
        return std::nullopt;
    return ThumbDrag{cell, lines[1]};
}

} // namespace vk
