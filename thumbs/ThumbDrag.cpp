// SPDX-License-Identifier: MIT
#include "thumbs/ThumbDrag.h"

#include <QMimeData>
#include <QUrl>

namespace vk {

// The payload is the cell number, the tag and the control, one per line, in UTF-8.
QMimeData* thumbDragData(const ThumbDrag& drag, const QByteArray& nativeFilePath)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(ThumbDragMimeType), (QString::number(drag.cell) + QLatin1Char('\n') + drag.tag + QLatin1Char('\n') + QString::number(drag.control)).toUtf8());
    if (!nativeFilePath.isEmpty()) {
        // From the file's bytes, so a name that is not valid UTF-8 still names it exactly.
        data->setUrls({QUrl(QString::fromLatin1("file://" + nativeFilePath.toPercentEncoding("/")))});
    }
    return data;
}

std::optional<ThumbDrag> readThumbDrag(const QMimeData& data)
{
    const QString format = QLatin1String(ThumbDragMimeType);
    if (!data.hasFormat(format))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(data.data(format)).split(QLatin1Char('\n'));
    if (lines.size() != 3)
        return std::nullopt;
    bool ok = false;
    const int cell = lines[0].toInt(&ok);
    if (!ok || cell < 1)
        return std::nullopt;
    const quint64 control = lines[2].toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return ThumbDrag{cell, lines[1], control};
}

std::optional<ThumbDrag> readOwnThumbDrag(const QMimeData* data, quint64 identity)
{
    if (!data)
        return std::nullopt;
    std::optional<ThumbDrag> drag = readThumbDrag(*data);
    if (!drag || drag->control != identity)
        return std::nullopt;
    return drag;
}

} // namespace vk
