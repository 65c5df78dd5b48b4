// SPDX-License-Identifier: MIT
#include "platform/RowShrinker.h"

#include "platform/MappedImage.h"

#include <algorithm>

namespace vk {

namespace {
constexpr int Channels = 4;
} // namespace

// Source column i covers [i * to, (i + 1) * to) and target column x covers [x * from, (x + 1) *
// from) on a line of from * to units, so every weight is a whole number: a target column's
// weights add up to `from`, and each source column, no wider than a target one, meets one or two.
std::vector<RowShrinker::Share> RowShrinker::shares(int from, int to)
{
    std::vector<Share> result(size_t(qMax(from, 0)));
    for (int i = 0; i < from; ++i) {
        const qint64 start = qint64(i) * to;
        const int first = int(start / from);
        const qint64 firstEnd = qint64(first + 1) * from;
        result[size_t(i)] = {first, quint32(std::min<qint64>(start + to, firstEnd) - start)};
    }
    return result;
}

RowShrinker::RowShrinker(QSize from, QSize to, QImage::Format format)
    : m_from(from), m_to(to), m_columns(shares(from.width(), to.width())), m_rows(shares(from.height(), to.height())),
      m_rowSums(size_t(qMax(to.width(), 0)) * Channels), m_current(m_rowSums.size()), m_next(m_rowSums.size()),
      m_result(mappedImage(to, format))
{
    if (to.isEmpty() || to.width() > from.width() || to.height() > from.height())
        m_result = QImage();
}

void RowShrinker::addRow(const QRgb* pixels)
{
    if (m_result.isNull() || m_added >= m_from.height())
        return;
    const quint32 pitchX = quint32(m_to.width());
    std::fill(m_rowSums.begin(), m_rowSums.end(), 0u);
    for (int i = 0; i < m_from.width(); ++i) {
        const QRgb pixel = pixels[i];
        const Share share = m_columns[size_t(i)];
        const quint32 channel[Channels] = {quint32(qBlue(pixel)), quint32(qGreen(pixel)), quint32(qRed(pixel)),
                                           quint32(qAlpha(pixel))};
        quint32* first = &m_rowSums[size_t(share.first) * Channels];
        for (int c = 0; c < Channels; ++c)
            first[c] += channel[c] * share.weight;
        if (share.weight < pitchX) {
            quint32* second = first + Channels;
            for (int c = 0; c < Channels; ++c)
                second[c] += channel[c] * (pitchX - share.weight);
        }
    }
    const Share share = m_rows[size_t(m_added)];
    const quint64 pitchY = quint64(m_to.height());
    for (size_t k = 0; k < m_rowSums.size(); ++k)
        m_current[k] += quint64(m_rowSums[k]) * share.weight;
    if (share.weight < pitchY) {
        // This row ends the target row and reaches into the next one.
        for (size_t k = 0; k < m_rowSums.size(); ++k)
            m_next[k] += quint64(m_rowSums[k]) * (pitchY - share.weight);
        finishRow(share.first);
    } else if (m_added + 1 == m_from.height() || m_rows[size_t(m_added + 1)].first != share.first) {
        finishRow(share.first);
    }
    ++m_added;
}

void RowShrinker::finishRow(int row)
{
    // Every pixel's weights add up to the area it covers, from.width() by from.height().
    const quint64 area = quint64(m_from.width()) * quint64(m_from.height());
    auto* out = reinterpret_cast<QRgb*>(m_result.scanLine(row));
    for (int x = 0; x < m_to.width(); ++x) {
        const quint64* sum = &m_current[size_t(x) * Channels];
        const auto average = [&](int c) { return int((sum[c] + area / 2) / area); };
        out[x] = qRgba(average(2), average(1), average(0), average(3));
    }
    std::swap(m_current, m_next);
    std::fill(m_next.begin(), m_next.end(), quint64(0));
}

QImage RowShrinker::result() const
{
    return m_added == m_from.height() ? m_result : QImage();
}

} // namespace vk
