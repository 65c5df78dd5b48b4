// SPDX-License-Identifier: MIT
#include "catalogue/FolderScanner.h"

#include "catalogue/CatalogueListItem.h"
#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "core/HostEvents.h"
#include "core/SharedOperations.h"
#include "platform/AutomationError.h"
#include "core/ThumbGrid.h"

namespace vk {

// Compares type texts, against the default kinds only; the kinds chosen in the settings play no
// part here.
bool isCataloguePictureType(const QString& typeText)
{
    for (PictureKind kind : eachPictureKind()) {
        if (DefaultPictureKinds.testFlag(kind) && typeText == pictureKindTypeText(kind))
            return true;
    }
    return false;
}

bool isCataloguePicture(const File& file, PictureKinds kinds)
{
    // The name alone decides; the file's content is not looked at.
    return kinds.testFlag(pictureKindOfName(file.Name()));
}

// The count of whole pages plus one (a folder of 25 pictures counts two pages).
double pagesFor(qint32 totalPictures)
{
    // Integer division: 0 pictures give 1 page, 24 give 1 and 60 give 3, so the count is never
    // below 1.
    const qint32 wholePages = totalPictures / ThumbsPerPage;
    return double(wholePages + 1);
}

FolderScanner::FolderScanner(const QObject& control, ControlState& state, ConstituentParts& parts, HostEvents& events,
                             ControlServices& services, SharedOperations& operations)
    : m_control(control), m_state(state), m_parts(parts), m_events(events), m_services(services),
      m_operations(operations)
{
}

// Resets the totals, scans, then shows the current page, which a finished scan has set to 1.
// Errors still reach the caller after the page is shown.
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
            m_operations.ShowPage(m_state.CurrentPage);
        throw;
    }
    m_operations.ShowPage(m_state.CurrentPage);
}

void FolderScanner::RefreshFolder()
{
    // Cleared first, since ShowMagnifierMode takes no argument and has to find the new mode in the
    // state.
    m_state.MagnifierOn = false;
    m_operations.ShowMagnifierMode();
    GetPathAndDisplay();
}

void FolderScanner::Clear()
{
    ControlState& s = m_state;
    s.TotalPictures = 0;
    s.TotalPages = 0;
    s.FirstThumb = 1;
    s.LastThumb = ThumbsPerPage;
}

void FolderScanner::setScanControlsEnabled(bool enabled)
{
    ConstituentParts& p = m_parts;
    p.cmdPageNavigator[0]->setEnabled(enabled);
    p.cmdPageNavigator[1]->setEnabled(enabled);
    p.txtGoToPage->setEnabled(enabled);
    p.picThumbContainer1->setEnabled(enabled);
}

// The Files list as a new control has it: unsorted, ascending, its column pair at the start.
void FolderScanner::forgetFilesSort()
{
    ListView& list = *m_parts.lvFileListView;
    list.setSorted(false);
    list.setSortOrder(0);
    list.setSortKey(0);
    m_state.SortKeyState[ControlState::FilesSortPair] = 0;
    m_state.SortKeyState[ControlState::FilesSortPair + 1] = 0;
}

void FolderScanner::ScanFolder()
{
    ControlState& s = m_state;
    ConstituentParts& p = m_parts;
    // Host handlers and events run during the walk can call back in here. Such a call must leave
    // before it resets m_scanStarted or replaces the catalogue being filled.
    if (s.ProcessingOn)
        return;
    m_scanStarted = false;
    m_services.pointer().setMousePointer(PointerArrowHourglass);

    if (!s.FsObject)
        s.FsObject.emplace();
    FolderPtr folder;
    try {
        folder = s.FsObject->GetFolder(s.Path);
    } catch (...) {
        // finishScan does not run on this path, so the pointer has to be put back here.
        m_services.pointer().setMousePointer(PointerArrow);
        throw;
    }
    const qsizetype fileCount = folder->Count();
    const PictureKinds kinds = m_services.thumbnails().pictureKinds;
    // The pictures' attributes, one stat each, read together before the walk needs them.
    QList<FilePtr> pictures;
    pictures.reserve(fileCount);
    for (const FilePtr& f : folder->Files()) {
        if (isCataloguePicture(*f, kinds))
            pictures.append(f);
    }
    FileSystemObject::readAttributes(pictures, m_services.workers());

    // One slot per listed file plus the unused slot 0: 3 files give 4 slots, indexes 1 to 3. An
    // empty folder still gets 2. Files that are no pictures leave null slots at the end.
    s.PicArray = QList<FilePtr>(qMax<qsizetype>(fileCount, 1) + 1);
    m_operations.CatalogueChanged();
    p.lvFileListView->setVisible(false);
    p.lvFileListView->listItems().Clear();
    // Compared before m_listedFolder takes the new path; a refresh of the same folder therefore
    // keeps the user's sort.
    if (m_services.thumbnails().filesListUnsortedOnNewFolder && s.Path != m_listedFolder)
        forgetFilesSort();
    m_listedFolder = s.Path;
    p.lvFileListView->listItems().reserve(int(fileCount));
    // Stays off until finishScan turns the controls on again, on success and on failure alike.
    setScanControlsEnabled(false);
    p.StatusBar1->setPanelText(StatusPanel::StatusLine, QStringLiteral("Please wait, Generating Thumbnails..."));

    // From here on the old catalogue is gone, and GetPathAndDisplay reads this flag to know that a
    // failed scan still needs its page shown.
    m_scanStarted = true;
    s.ProcessingOn = true;
    qint32 stored = 0;
    try {
        m_events.BeforProcessing();
        // The index of the next picture, not of the next file: skipped files do not advance it. It
        // can reach MaxPictures + 1, which must fit in a qint16.
        qint16 i = 1;
        for (const FilePtr& listed : folder->Files()) {
            yieldWithin(m_control);
            if (!isCataloguePicture(*listed, kinds))
                continue;
            // A copy of the pointer, so a handler of WhileProcessing that changes or clears it
            // leaves the folder's listing as it was. A cleared one ends the scan with error 91.
            FilePtr current = listed;
            m_events.WhileProcessing(current);
            if (!current)
                throw AutomationError(91, QStringLiteral("Object variable not set: no file was left to catalogue"));
            p.StatusBar1->setPanelText(StatusPanel::Progress,
                                       QLatin1String("Processing ") + QString::number(i) + QLatin1Char(' ') + current->Name());
            // Picture number MaxPictures is still stored; the one after it brings the message. The
            // break leads to the normal finish, so the pictures stored so far stay.
            if (i > MaxPictures) {
                m_services.messageBox().show(QLatin1String("Can not display pictures more than ")
                                                 + QString::number(MaxPictures) + QLatin1Char('.'),
                                             OKOnly | Critical, QStringLiteral("Low Memory"));
                break;
            }
            // The catalogue was sized by the listing; it never grows.
            if (!s.PicArray || i >= s.PicArray->size())
                throw AutomationError::subscriptOutOfRange();
            // The row comes before the catalogue slot: if reading the attributes throws, neither
            // exists and stored still names the last complete picture.
            addCatalogueListItem(p.lvFileListView->listItems(), *current, i);
            (*s.PicArray)[i] = current;
            m_operations.CatalogueChanged();
            // Trails i by one, so a failure at picture 8 finishes with 7 pictures.
            stored = i;
            ++i;
        }
    } catch (const ControlDestroyed&) {
        // Must stand before the catch-all, whose finishScan would use the state and parts of a
        // control that no longer exists.
        throw; // nothing is left to finish
    } catch (...) {
        finishScan(stored);
        throw;
    }
    finishScan(stored);
}

// Ends both complete and broken-off scans. ProcessingOn goes off before AfterProcessing is raised,
// so a handler sees the scan as over, but the totals are set only after it and still hold their
// earlier values there.
void FolderScanner::finishScan(qint32 storedPictures)
{
    ControlState& s = m_state;
    ConstituentParts& p = m_parts;
    s.ProcessingOn = false;
    m_events.AfterProcessing();
    setScanControlsEnabled(true);
    p.lvFileListView->setToolTipText(s.Path + QLatin1String(" , ") + QString::number(p.lvFileListView->listItems().Count())
                                     + QLatin1String(" files."));
    s.TotalPictures = storedPictures;
    p.StatusBar1->setPanelText(StatusPanel::Progress, QStringLiteral("Processing Done"));
    // Needs TotalPictures set above; UpdateStatusLine comes after all the totals and the page are
    // in place.
    s.TotalPages = pagesFor(s.TotalPictures);
    s.CountValue = s.TotalPictures;
    s.PagesValue = qint32(s.TotalPages);
    s.CurrentPage = 1;
    m_operations.UpdateStatusLine();
    m_services.pointer().setMousePointer(PointerArrow);
}

// Throws where catalogueEntry would return none. Index 0 is accepted and gives a null pointer, as
// the scan never fills that slot.
FilePtr FolderScanner::GetFileFromPicArray(qint32 lTag) const
{
    const auto& catalogue = m_state.PicArray;
    if (!catalogue || lTag < 0 || lTag >= catalogue->size())
        throw AutomationError::subscriptOutOfRange();
    return catalogue->at(lTag);
}

} // namespace vk
