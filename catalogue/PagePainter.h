// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QObject;

namespace vk {

class PictureDecodePool;
struct ConstituentParts;
struct ControlState;

// Paints the current page: every cell cleared, then the catalogue entries from FirstThumb on,
// each stretched into its cell, with its catalogue index as Tag and its name as tool tip.
// The page's pictures are decoded on worker threads at the size of the cells while the
// user-interface thread waits, and the cells are painted in order.
class PagePainter {
public:
    PagePainter(const QObject& control, const ControlState& state, ConstituentParts& parts, PictureDecodePool& decoder);

    // Yields once, then clears and paints the cells.
    void PaintPage();
    void ClearCells();
    void PaintCells();

    // Tells the painter that the catalogue's contents changed.
    void catalogueChanged() { ++m_catalogueVersion; }

private:
    const QObject& m_control;
    const ControlState& m_state;
    ConstituentParts& m_parts;
    PictureDecodePool& m_decoder;
    quint64 m_catalogueVersion = 0;
    // What the last completed paint showed, so a paint whose yield served a newer request for
    // the same page need not decode it twice.
    quint64 m_completedPaints = 0;
    qint32 m_paintedFirstThumb = 0;
    quint64 m_paintedVersion = 0;
};

} // namespace vk
