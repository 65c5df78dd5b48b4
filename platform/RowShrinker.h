// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <vector>

namespace vk {

// Shrinks a 32-bit picture (QImage::Format_RGB32 or Format_ARGB32_Premultiplied) that arrives a
// row at a time to a size no larger along either side, each pixel the exact average of the area
// of the picture it covers, rounded once. It holds a few rows of sums, never the picture, so a
// decoder can hand it its rows as they come; it runs on the calling thread.
class RowShrinker {
public:
    RowShrinker(QSize from, QSize to, QImage::Format format);

    // The next row of the picture, `from.width()` pixels.
    void addRow(const QRgb* pixels);
    // The shrunk picture once every row was added, else a null image.
    QImage result() const;

private:
    // How one source column or row shares itself between the one or two target columns or rows
    // it overlaps: `first` gets `weight`, the next one what is left of the target's pitch.
    struct Share {
        int first;
        quint32 weight;
    };
    static std::vector<Share> shares(int from, int to);
    void finishRow(int row);

    QSize m_from;
    QSize m_to;
    std::vector<Share> m_columns;
    std::vector<Share> m_rows;
    std::vector<quint32> m_rowSums;  // one source row shrunk along x, four channels a pixel
    std::vector<quint64> m_current;  // the target row being summed
    std::vector<quint64> m_next;     // the one after it, which the same source row may reach
    int m_added = 0;
    QImage m_result;
};

} // namespace vk
