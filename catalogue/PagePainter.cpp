// SPDX-License-Identifier: MIT
#include "catalogue/PagePainter.h"

#include "catalogue/CatalogueListItem.h"
#include "control/ConstituentParts.h"
#include "control/ControlLifetime.h"
#include "control/ControlState.h"
#include "platform/PictureDecodePool.h"
#include "thumbs/ThumbGrid.h"

#include <limits>

namespace vk {

PagePainter::PagePainter(const QObject& control, const ControlState& state, ConstituentParts& parts,
                         PictureDecodePool& decoder)
    : m_control(control), m_state(state), m_parts(parts), m_decoder(decoder)
{
}

void PagePainter::PaintPage()
{
    const quint64 completedBefore = m_completedPaints;
    yieldWithin(m_control);
    // A page request served during the yield has painted; when it left the state this paint
    // would show, the cells already show it.
    if (m_completedPaints != completedBefore && m_paintedFirstThumb == m_state.FirstThumb
        && m_paintedVersion == m_catalogueVersion)
        return;
    ClearCells();
    PaintCells();
    ++m_completedPaints;
    m_paintedFirstThumb = m_state.FirstThumb;
    m_paintedVersion = m_catalogueVersion;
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

void PagePainter::PaintCells()
{
    const ControlState& s = m_state;
    ConstituentParts& p = m_parts;

    // The entries of the page, up to the first index outside the catalogue or empty entry.
    QList<FilePtr> files;
    QList<PictureDecodePool::Request> requests;
    QList<int> cellOfRequest;
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        const qint64 index = qint64(s.FirstThumb) + k - 1;
        const FilePtr file = index > std::numeric_limits<qint32>::max() ? FilePtr() : catalogueEntry(s, qint32(index));
        if (!file)
            break;
        files.append(file);
        if (PictureBox* cell = p.picThumbNail[size_t(k)]) {
            requests.append({file->Path(), cell->surfacePixels(), file});
            cellOfRequest.append(k);
        }
    }
    const QList<QFuture<QImage>> decoded = m_decoder.start(requests);

    qsizetype next = 0;
    for (int k = 1; k <= files.size(); ++k) {
        const FilePtr& file = files[k - 1];
        p.StatusBar1->setPanelText(StatusPanel::Progress, QLatin1String("Painting File...") + file->Name());
        PictureBox* cell = p.picThumbNail[size_t(k)];
        if (!cell)
            continue;
        Q_ASSERT(cellOfRequest[next] == k);
        const QImage picture = decoded[next++].result();
        if (!picture.isNull())
            cell->PaintPicture(picture, 0, 0, cell->ScaleWidth(), cell->ScaleHeight());
        cell->setToolTipText(file->Name());
        cell->setTag(QString::number(s.FirstThumb + k - 1));
    }
    if (files.size() == ThumbsPerPage)
        p.StatusBar1->setPanelText(StatusPanel::Progress, QStringLiteral("Painting Page Complete..."));
}

} // namespace vk
