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

// Runs for every pixel of large pictures, so it keeps to plain pointers and locals: unoptimised
// builds (the sanitizer checks) would otherwise spend most of a decode in accessor calls.
void RowShrinker::addRow(const QRgb* pixels)
{
    if (m_result.isNull() || m_added >= m_from.height())
        return;
    const quint32 pitchX = quint32(m_to.width());
    const int width = m_from.width();
    const Share* columns = m_columns.data();
    quint32* sums = m_rowSums.data();
    const size_t count = m_rowSums.size();
    std::fill(sums, sums + count, 0u);
    for (int i = 0; i < width; ++i) {
        const QRgb pixel = pixels[i];
        const Share share = columns[i];
        // Blue, green, red and alpha, as the pixel lies in memory.
        const quint32 blue = pixel & 0xFF;
        const quint32 green = (pixel >> 8) & 0xFF;
        const quint32 red = (pixel >> 16) & 0xFF;
        const quint32 alpha = pixel >> 24;
        quint32* first = sums + size_t(share.first) * Channels;
        first[0] += blue * share.weight;
        first[1] += green * share.weight;
        first[2] += red * share.weight;
        first[3] += alpha * share.weight;
        if (share.weight < pitchX) {
            const quint32 rest = pitchX - share.weight;
            first[4] += blue * rest;
            first[5] += green * rest;
            first[6] += red * rest;
            first[7] += alpha * rest;
        }
    }
    const Share share = m_rows[size_t(m_added)];
    const quint64 pitchY = quint64(m_to.height());
    quint64* current = m_current.data();
    for (size_t k = 0; k < count; ++k)
        current[k] += quint64(sums[k]) * share.weight;
    if (share.weight < pitchY) {
        // This row ends the target row and reaches into the next one.
        quint64* next = m_next.data();
        const quint64 rest = pitchY - share.weight;
        for (size_t k = 0; k < count; ++k)
            next[k] += quint64(sums[k]) * rest;
        finishRow(share.first);
    } else if (m_added + 1 == m_from.height() || m_rows[size_t(m_added) + 1].first != share.first) {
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
