// SPDX-License-Identifier: MIT
#include "catalogue/FolderScanner.h"

#include "catalogue/CatalogueListItem.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PagePainter.h"
#include "catalogue/PageNavigator.h"
#include "control/ControlContext.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/Services.h"

namespace vk {

bool isCataloguePictureType(const QString& typeText)
{
    return typeText == QLatin1String("GIF Image") || typeText == QLatin1String("Bitmap Image")
        || typeText == QLatin1String("JPEG Image");
}

double pagesFor(qint32 totalPictures) { return double(totalPictures / ThumbsPerPage + 1); }

void FolderScanner::GetPathAndDisplay()
{
    Clear();
    try {
        ScanFolder();
    } catch (const AutomationError&) {
        // A scan that failed part-way has replaced the catalogue: show page 1 of what it
        // stored, so the cells never point into the old one. A folder that could not be
        // opened changed nothing, and nothing is shown.
        if (m_scanStarted)
            m_context.navigator->ShowPage(m_context.state.CurrentPage);
        throw;
    }
    m_context.navigator->ShowPage(m_context.state.CurrentPage);
}

void FolderScanner::RefreshFolder()
{
    m_context.state.MagnifierOn = false;
    m_context.control.GetPathAndDisplay();
}

void FolderScanner::Clear()
{
    ControlState& s = m_context.state;
    s.TotalPictures = 0;
    s.TotalPages = 0;
    s.FirstThumb = 1;
    s.LastThumb = ThumbsPerPage;
}

void FolderScanner::setScanControlsEnabled(bool enabled)
{
    ConstituentParts& p = m_context.parts;
    p.cmdPageNavigator[0]->setEnabled(enabled);
    p.cmdPageNavigator[1]->setEnabled(enabled);
    p.txtGoToPage->setEnabled(enabled);
    p.picThumbContainer1->setEnabled(enabled);
}

void FolderScanner::ScanFolder()
{
    ControlState& s = m_context.state;
    ConstituentParts& p = m_context.parts;
    if (s.ProcessingOn)
        return;
    m_scanStarted = false;
    PointerService& pointer = *services().pointer;
    pointer.setMousePointer(PointerArrowHourglass);

    if (!s.FsObject)
        s.FsObject.emplace();
    FolderPtr folder;
    try {
        folder = s.FsObject->GetFolder(s.Path);
    } catch (...) {
        pointer.setMousePointer(PointerArrow);
        throw;
    }
    const qsizetype fileCount = folder->Count();
    // The pictures' attributes, one stat each, read together before the walk needs them.
    QList<FilePtr> pictures;
    pictures.reserve(fileCount);
    for (const FilePtr& f : folder->Files()) {
        if (isCataloguePictureType(f->Type()))
            pictures.append(f);
    }
    FileSystemObject::readAttributes(pictures);

    s.PicArray = QList<FilePtr>(qMax<qsizetype>(fileCount, 1) + 1);
    m_context.painter->catalogueChanged();
    p.lvFileListView->setVisible(false);
    p.lvFileListView->listItems().Clear();
    p.lvFileListView->listItems().reserve(int(fileCount));
    setScanControlsEnabled(false);
    p.StatusBar1->setPanelText(3, QStringLiteral("Please wait, Generating Thumbnails..."));

    m_scanStarted = true;
    s.ProcessingOn = true;
    qint32 stored = 0;
    try {
        emit m_context.control.BeforProcessing();
        qint16 i = 1;
        for (const FilePtr& listed : folder->Files()) {
            DoEvents();
            if (!isCataloguePictureType(listed->Type()))
                continue;
            FilePtr current = listed;
            emit m_context.control.WhileProcessing(current);
            if (!current)
                throw AutomationError(91, QStringLiteral("Object variable not set: no file was left to catalogue"));
            p.StatusBar1->setPanelText(1, QLatin1String("Processing ") + QString::number(i) + QLatin1Char(' ') + current->Name());
            if (i > MaxPictures) {
                services().messageBox->show(QStringLiteral("Can not display pictures more than 32500."), OKOnly | Critical,
                                            QStringLiteral("Low Memory"));
                break;
            }
            // The catalogue was sized by the listing; it never grows.
            if (!s.PicArray || i >= s.PicArray->size())
                throw AutomationError::subscriptOutOfRange();
            addCatalogueListItem(p.lvFileListView->listItems(), *current, i);
            (*s.PicArray)[i] = current;
            m_context.painter->catalogueChanged();
            stored = i;
            ++i;
        }
    } catch (...) {
        finishScan(stored);
        throw;
    }
    finishScan(stored);
}

void FolderScanner::finishScan(qint32 storedPictures)
{
    ControlState& s = m_context.state;
    ConstituentParts& p = m_context.parts;
    s.ProcessingOn = false;
    emit m_context.control.AfterProcessing();
    setScanControlsEnabled(true);
    p.lvFileListView->setToolTipText(s.Path + QLatin1String(" , ") + QString::number(p.lvFileListView->listItems().Count())
                                     + QLatin1String(" files."));
    s.TotalPictures = storedPictures;
    p.StatusBar1->setPanelText(1, QStringLiteral("Processing Done"));
    s.TotalPages = pagesFor(s.TotalPictures);
    s.CountValue = s.TotalPictures;
    s.PagesValue = qint32(s.TotalPages);
    s.CurrentPage = 1;
    m_context.navigator->UpdateStatusLine();
    services().pointer->setMousePointer(PointerArrow);
}

FilePtr FolderScanner::GetFileFromPicArray(qint32 lTag) const
{
    const auto& catalogue = m_context.state.PicArray;
    if (!catalogue || lTag < 0 || lTag >= catalogue->size())
        throw AutomationError::subscriptOutOfRange();
    return catalogue->at(lTag);
}

} // namespace vk
