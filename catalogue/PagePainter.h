// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/PageLookAhead.h"
#include "platform/PictureDecodePool.h"

#include <QFuture>
#include <QImage>
#include <QtGlobal>

#include <functional>

class QObject;

namespace vk {

class PictureBox;
struct ConstituentParts;
struct ControlState;

// Paints the current page: every cell cleared, then the catalogue entries from FirstThumb on,
// each stretched into its cell, with its catalogue index as Tag and its name as tool tip, and
// every cell named for screen readers after what it shows.
// The page's thumbnails are made on worker threads at the size of the cells (or found made
// before), and the cells are painted in order. Waiting for a thumbnail not made yet, the
// user-interface thread serves its event loop: the cells painted so far show, input is handled,
// and a page asked for meanwhile is painted at once in place of this one, whose thumbnails not
// begun are dropped; the superseded paint then ends where it stood, leaving the newer page.
// Once painted, the pages around it are made ahead while the user looks at it.
class PagePainter {
public:
    PagePainter(const QObject& control, const ControlState& state, ConstituentParts& parts, PictureDecodePool& decoder,
                bool lookAhead);

    // Yields once, then clears and paints the cells.
    void PaintPage();
    void ClearCells();
    enum class Painted { Whole, Superseded, CatalogueChanged };
    // Whole when every cell of the page was painted; otherwise the event loop, served while a
    // thumbnail was made, ran a newer paint or changed the catalogue, and painting stopped there.
    Painted PaintCells();

    // Tells the painter that the catalogue's contents changed.
    void catalogueChanged();

private:
    // Serves the event loop until `future` is finished or `current` turns false; throws
    // ControlDestroyed when the control did not survive it.
    void waitServingEvents(const QFuture<QImage>& future, const std::function<bool()>& current) const;

    const QObject& m_control;
    const ControlState& m_state;
    ConstituentParts& m_parts;
    PictureDecodePool& m_decoder;
    PageLookAhead m_lookAhead;
    quint64 m_catalogueVersion = 0;
    // Counts the paints begun, so that a paint finds out that a newer one ran while it waited.
    quint64 m_paintsBegun = 0;
    // What the paint in progress asked for, for a newer paint to drop.
    PictureDecodePool::Batch m_painting;
    // What the last completed paint showed, so a paint whose yield served a newer request for
    // the same page need not decode it twice.
    quint64 m_completedPaints = 0;
    qint32 m_paintedFirstThumb = 0;
    quint64 m_paintedVersion = 0;
};

} // namespace vk
