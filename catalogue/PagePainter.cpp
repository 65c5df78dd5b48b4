// SPDX-License-Identifier: MIT
#include "catalogue/PagePainter.h"

#include "catalogue/CellNames.h"
#include "catalogue/PageRequests.h"
#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "platform/PictureDecodePool.h"
#include "core/ThumbGrid.h"

#include <QCoreApplication>
#include <QFutureWatcher>

namespace vk {

PagePainter::PagePainter(const QObject& control, const ControlState& state, ConstituentParts& parts,
                         PictureDecodePool& decoder, bool lookAhead, const CellDrawing& drawing)
    : m_control(control), m_state(state), m_parts(parts), m_decoder(decoder), m_drawing(drawing),
      m_lookAhead(state, parts, decoder, lookAhead, drawing)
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
    // A paint still waiting for a thumbnail further up the stack is superseded by this one: what
    // it has not begun is not made, and it ends once this one has.
    ++m_paintsBegun;
    m_painting.drop();
    m_painting = {};
    const quint64 completedBefore = m_completedPaints;
    yieldWithin(m_control);
    // A page request served during the yield has painted; when it left the state this paint
    // would show, the cells already show it.
    if (m_completedPaints != completedBefore && m_paintedFirstThumb == m_state.FirstThumb
        && m_paintedVersion == m_catalogueVersion)
        return;
    Painted painted = Painted::CatalogueChanged;
    while (painted == Painted::CatalogueChanged) {
        ClearCells();
        painted = PaintCells();
    }
    if (painted == Painted::Superseded)
        return; // the newer paint named the cells and made its neighbours ahead
    m_painting = {}; // the page's thumbnails are in its cells now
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
}

PagePainter::Painted PagePainter::PaintCells()
{
    const ControlState& s = m_state;
    ConstituentParts& p = m_parts;
    const quint64 paint = m_paintsBegun;
    const quint64 version = m_catalogueVersion;
    const auto current = [this, paint, version] { return m_paintsBegun == paint && m_catalogueVersion == version; };

    const PageRequests page = PageRequests::of(s, p, s.FirstThumb, m_drawing);
    // What the look-ahead is making of this page right now is waited for, not made twice.
    m_painting = m_decoder.start(page.requests);
    const QList<QFuture<QImage>> futures = m_painting.futures;

    qsizetype next = 0;
    for (int k = 1; k <= page.files.size(); ++k) {
        const FilePtr& file = page.files[k - 1];
        p.StatusBar1->setPanelText(StatusPanel::Progress, QLatin1String("Painting File...") + file->Name());
        PictureBox* cell = p.picThumbNail[size_t(k)];
        if (!cell)
            continue;
        Q_ASSERT(page.cellOfRequest[next] == k);
        const QFuture<QImage>& future = futures[next++];
        if (!future.isFinished()) {
            waitServingEvents(future, current);
            if (m_paintsBegun != paint)
                return Painted::Superseded;
            if (m_catalogueVersion != version) {
                m_painting.drop();
                return Painted::CatalogueChanged;
            }
        }
        m_drawing.paint(*cell, future.result(), file->Name());
        cell->setToolTipText(file->Name());
        cell->setTag(QString::number(s.FirstThumb + k - 1));
    }
    if (page.files.size() == ThumbsPerPage)
        p.StatusBar1->setPanelText(StatusPanel::Progress, QStringLiteral("Painting Page Complete..."));
    return Painted::Whole;
}

void PagePainter::waitServingEvents(const QFuture<QImage>& future, const std::function<bool()>& current) const
{
    // The watcher hears of the end of the decode through the event loop, which wakes it.
    QFutureWatcher<QImage> watcher;
    watcher.setFuture(future);
    const LifetimeGuard guard(m_control);
    while (!future.isFinished() && current()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        guard.check();
    }
}

} // namespace vk
