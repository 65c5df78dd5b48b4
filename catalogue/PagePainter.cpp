// SPDX-License-Identifier: MIT
#include "catalogue/PagePainter.h"

#include "catalogue/CellNames.h"
#include "catalogue/PageRequests.h"
#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "platform/PictureDecodePool.h"
#include "core/ThumbGrid.h"

namespace vk {

PagePainter::PagePainter(const QObject& control, const ControlState& state, ConstituentParts& parts,
                         PictureDecodePool& decoder, bool lookAhead)
    : m_control(control), m_state(state), m_parts(parts), m_decoder(decoder),
      m_lookAhead(state, parts, decoder, lookAhead)
{
}

void PagePainter::catalogueChanged()
{
    ++m_catalogueVersion;
    m_lookAhead.stop();
}

void PagePainter::PaintPage()
{
    // Whatever page it is, the user has asked for one: nothing more is made ahead for the last.
    m_lookAhead.stop();
    const quint64 completedBefore = m_completedPaints;
    yieldWithin(m_control);
    // A page request served during the yield has painted; when it left the state this paint
    // would show, the cells already show it.
    if (m_completedPaints != completedBefore && m_paintedFirstThumb == m_state.FirstThumb
        && m_paintedVersion == m_catalogueVersion)
        return;
    ClearCells();
    PaintCells();
    // Once, for the page as it ends up, so a screen reader hears no cell named empty on the way.
    nameCells(m_state, m_parts);
    ++m_completedPaints;
    m_paintedFirstThumb = m_state.FirstThumb;
    m_paintedVersion = m_catalogueVersion;
    m_lookAhead.pageShown();
}

void PagePainter::ClearCells()
{
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        PictureBox* cell = m_parts.picThumbNail[size_t(k)];
        if (!cell)
            return; // the cells are made when the control is first shown
        cell->Cls();
        cell->setTag(QString());
        cell->setToolTipText(QString());
    }
    m_shownCells = -1;
}

void PagePainter::PaintCells()
{
    const ControlState& s = m_state;
    ConstituentParts& p = m_parts;

    const PageRequests page = PageRequests::of(s, p, s.FirstThumb);
    // What the look-ahead is making of this page right now is waited for, not made twice.
    const PictureDecodePool::Batch decoded = m_decoder.start(page.requests);

    qsizetype next = 0;
    for (int k = 1; k <= page.files.size(); ++k) {
        const FilePtr& file = page.files[k - 1];
        p.StatusBar1->setPanelText(StatusPanel::Progress, QLatin1String("Painting File...") + file->Name());
        PictureBox* cell = p.picThumbNail[size_t(k)];
        if (!cell)
            continue;
        Q_ASSERT(page.cellOfRequest[next] == k);
        const QFuture<QImage>& future = decoded.futures[next++];
        if (!future.isFinished())
            showDrawnCells(k - 1);
        const QImage picture = future.result();
        if (!picture.isNull())
            cell->PaintPicture(picture, 0, 0, cell->ScaleWidth(), cell->ScaleHeight());
        cell->setToolTipText(file->Name());
        cell->setTag(QString::number(s.FirstThumb + k - 1));
    }
    if (page.files.size() == ThumbsPerPage)
        p.StatusBar1->setPanelText(StatusPanel::Progress, QStringLiteral("Painting Page Complete..."));
}

void PagePainter::showDrawnCells(int upToCell)
{
    // Only a page that keeps the user waiting pays for this: a repaint now, not a yield, so no
    // event is served out of turn. The first time, the cleared cells show as well.
    const int first = m_shownCells < 0 ? 1 : m_shownCells + 1;
    const int last = m_shownCells < 0 ? ThumbsPerPage : upToCell;
    for (int k = first; k <= last; ++k) {
        if (PictureBox* cell = m_parts.picThumbNail[size_t(k)]; cell && cell->isVisible())
            cell->repaint();
    }
    m_shownCells = upToCell;
    if (m_parts.StatusBar1->isVisible())
        m_parts.StatusBar1->repaint();
}

} // namespace vk
