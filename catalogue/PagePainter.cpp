// SPDX-License-Identifier: MIT
#include "catalogue/PagePainter.h"

#include "catalogue/PageLayout.h"
#include "control/ControlContext.h"
#include "lists/BookmarkFrames.h"
#include "platform/PictureDecodePool.h"
#include "platform/Services.h"

namespace vk {

PagePainter::PagePainter(ControlContext& context) : m_context(context) {}

void PagePainter::PaintPage()
{
    const quint64 completedBefore = m_completedPaints;
    DoEvents();
    // A page request served during the yield has painted; when it left the state this paint
    // would show, the cells already show it.
    if (m_completedPaints != completedBefore && m_paintedFirstThumb == m_context.state.FirstThumb
        && m_paintedVersion == m_catalogueVersion)
        return;
    ClearCells();
    PaintCells();
    ++m_completedPaints;
    m_paintedFirstThumb = m_context.state.FirstThumb;
    m_paintedVersion = m_catalogueVersion;
}

void PagePainter::ClearCells()
{
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        PictureBox* cell = m_context.parts.picThumbNail[size_t(k)];
        if (!cell)
            return; // the cells are made when the control is first shown
        cell->Cls();
        cell->setTag(QString());
        cell->setToolTipText(QString());
    }
}

void PagePainter::PaintCells()
{
    const ControlState& s = m_context.state;
    ConstituentParts& p = m_context.parts;

    // The entries of the page, up to the first index outside the catalogue or empty entry.
    QList<FilePtr> files;
    QList<PictureDecodePool::Request> requests;
    QList<int> cellOfRequest;
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        const qint64 index = qint64(s.FirstThumb) + k - 1;
        if (!s.PicArray || index < 0 || index >= s.PicArray->size() || !s.PicArray->at(index))
            break;
        const FilePtr& file = s.PicArray->at(index);
        files.append(file);
        if (PictureBox* cell = p.picThumbNail[size_t(k)]) {
            requests.append({file->Path(), cell->surfacePixels()});
            cellOfRequest.append(k);
        }
    }
    const QList<QFuture<QImage>> decoded = PictureDecodePool::shared().start(requests);

    qsizetype next = 0;
    for (int k = 1; k <= files.size(); ++k) {
        const FilePtr& file = files[k - 1];
        p.StatusBar1->setPanelText(1, QLatin1String("Painting File...") + file->Name());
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
        p.StatusBar1->setPanelText(1, QStringLiteral("Painting Page Complete..."));
}

void PagePainter::ShowBookmarkFrames() { vk::ShowBookmarkFrames(m_context); }

} // namespace vk
