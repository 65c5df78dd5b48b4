// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace vk {

struct ControlContext;

// Paints the current page: every cell cleared, then the catalogue entries from FirstThumb on,
// each stretched into its cell, with its catalogue index as Tag and its name as tool tip.
// The page's pictures are decoded on worker threads at the size of the cells while the
// user-interface thread waits, and the cells are painted in order.
class PagePainter {
public:
    explicit PagePainter(ControlContext& context);

    // Yields once, then clears and paints the cells.
    void PaintPage();
    void ClearCells();
    void PaintCells();
    void ShowBookmarkFrames();

    // Tells the painter that the catalogue's contents changed.
    void catalogueChanged() { ++m_catalogueVersion; }

private:
    ControlContext& m_context;
    quint64 m_catalogueVersion = 0;
    // What the last completed paint showed, so a paint whose yield served a newer request for
    // the same page need not decode it twice.
    quint64 m_completedPaints = 0;
    qint32 m_paintedFirstThumb = 0;
    quint64 m_paintedVersion = 0;
};

} // namespace vk
