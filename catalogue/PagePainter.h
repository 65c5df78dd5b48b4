// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/PageLookAhead.h"

#include <QtGlobal>

class QObject;

namespace vk {

class PictureDecodePool;
class PictureBox;
struct ConstituentParts;
struct ControlState;

// Paints the current page: every cell cleared, then the catalogue entries from FirstThumb on,
// each stretched into its cell, with its catalogue index as Tag and its name as tool tip, and
// every cell named for screen readers after what it shows.
// The page's thumbnails are made on worker threads at the size of the cells (or found made
// before) while the user-interface thread waits, and the cells are painted in order; when the
// wait is long, the cells painted so far are shown at once, so a slow page fills in visibly.
// Once painted, the pages around it are made ahead while the user looks at it.
class PagePainter {
public:
    PagePainter(const QObject& control, const ControlState& state, ConstituentParts& parts, PictureDecodePool& decoder,
                bool lookAhead);

    // Yields once, then clears and paints the cells.
    void PaintPage();
    void ClearCells();
    void PaintCells();

    // Tells the painter that the catalogue's contents changed.
    void catalogueChanged();

private:
    // Shows on screen now the cells drawn into since the last time.
    void showDrawnCells(int upToCell);

    const QObject& m_control;
    const ControlState& m_state;
    ConstituentParts& m_parts;
    PictureDecodePool& m_decoder;
    PageLookAhead m_lookAhead;
    quint64 m_catalogueVersion = 0;
    // What the last completed paint showed, so a paint whose yield served a newer request for
    // the same page need not decode it twice.
    quint64 m_completedPaints = 0;
    qint32 m_paintedFirstThumb = 0;
    quint64 m_paintedVersion = 0;
    // The cells up to this one are on screen as drawn; -1 while the cleared page is not.
    int m_shownCells = -1;
};

} // namespace vk
