// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueListItem.h"
#include "catalogue/FolderScanner.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/FileSystemObject.h"
#include "platform/PropertyBag.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/EventLog.h"
#include "tests/support/FileCapabilities.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vk;
using vk::test::errorNumber;
using vk::test::EventLog;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Scans temporary folders through the control and checks what the scan leaves behind: events,
// totals, catalogue, Files list, status line and cells. Each test fills a folder, then starts a
// scan by assigning the path, or by writing the path into the state and calling GetPathAndDisplay.
// The fixture builds a fresh control on fake services, so message boxes and pointer changes are
// recorded instead of shown. fakes is declared before control because the control's initialiser
// calls fakes.services(). Two plain tests cover the size and type texts without a control.
class FolderScan : public ::testing::Test {
protected:
    FolderScan() { control.InitProperties(); }
    ListItems& files() { return control.FilesListviewObject()->listItems(); }
    ControlState& state() { return control.behaviours().state; }

    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

TEST_F(FolderScan, PathAssignmentRaisesTheScanEventsThenAnnouncesPathLast)
{
    folder.addJpeg(QStringLiteral("a.jpg"));
    // The text file sits between pictures, so the expected log proves that a file of another type
    // raises no WhileProcessing.
    folder.addFile(QStringLiteral("b.txt"), "text");
    folder.addBmp(QStringLiteral("c.bmp"));
    folder.addGif(QStringLiteral("d.gif"));
    EventLog log(control);
    control.setPath(folder.path());
    EXPECT_EQ(log.entries, (QStringList{"BeforProcessing", "WhileProcessing:a.jpg", "WhileProcessing:c.bmp",
                                        "WhileProcessing:d.gif", "AfterProcessing", "OnPageSelection:1",
                                        "PropertyChanged:Path"}));
    // Exactly one change to the hourglass and one back: the scan must not leave the busy pointer
    // on.
    EXPECT_EQ(fakes.pointer.pointers, (QList<int>{PointerArrowHourglass, PointerArrow}));
}

TEST_F(FolderScan, TotalsAndPagesFollowThePictureCount)
{
    // Pages are pictures / 25 + 1 in whole numbers: 24 / 25 + 1 = 1, but 25 / 25 + 1 = 2. The
    // extra page at 25 is real, since page 2 starts again at picture 25.
    const struct { int pictures; int pages; } cases[] = {{0, 1}, {1, 1}, {24, 1}, {25, 2}, {26, 2}, {49, 2}, {50, 3}};
    for (const auto& c : cases) {
        // A new folder per case keeps the counts from adding up, while the one control carries
        // over, so each scan must also replace the previous totals and list.
        PictureFolder f;
        f.addJpegs(c.pictures);
        f.addFile(QStringLiteral("notes.txt"));
        control.setPath(f.path());
        EXPECT_EQ(state().TotalPictures, c.pictures);
        EXPECT_EQ(state().TotalPages, c.pages) << c.pictures;
        EXPECT_EQ(control.Count(), QVariant::fromValue<qint32>(c.pictures));
        EXPECT_EQ(control.Pages(), QVariant::fromValue<qint32>(c.pages));
        EXPECT_EQ(state().CurrentPage, 1);
        EXPECT_EQ(files().Count(), c.pictures);
        EXPECT_EQ(control.FilesListviewObject()->ToolTipText(), f.path() + QStringLiteral(" , %1 files.").arg(c.pictures));
        EXPECT_TRUE(control.behaviours().parts.StatusBar1->panelText(3).startsWith(
            QStringLiteral("Total Pictures : %1, Page : 1 of %2,").arg(c.pictures).arg(c.pages)));
    }
}

TEST_F(FolderScan, FilesListItemsFollowThePictureNumber)
{
    // A file that is no picture comes first: numbering by file instead of by picture would give
    // b.JPG the key KEY2.
    folder.addFile(QStringLiteral("0-first.txt"), "not a picture");
    // The upper-case extension must count as JPEG, and the content is mere filler, so the listing
    // goes by name and not by content. 1536 / 1024 = 1.5, shown as 2 KB.
    folder.addFile(QStringLiteral("b.JPG"), QByteArray(1536, 'x'));
    folder.addFile(QStringLiteral("c.png"), "png");
    folder.addFile(QStringLiteral("d.gif"), QByteArray(3584, 'x'));
    control.setPath(folder.path());
    ASSERT_EQ(files().Count(), 2);
    const ListItem* first = files().Item(1);
    // The key is KEY followed by the picture number, which starts at 1; the same number stands in
    // SubItems(6).
    EXPECT_EQ(first->Key(), QStringLiteral("KEY1"));
    EXPECT_EQ(first->Text(), QStringLiteral("b.JPG"));
    EXPECT_EQ(first->SubItems(4), QStringLiteral("2 KB"));
    EXPECT_EQ(first->SubItems(5), QStringLiteral("JPEG Image"));
    EXPECT_EQ(first->SubItems(6), QStringLiteral("1"));
    EXPECT_FALSE(first->SubItems(2).isEmpty());
    const ListItem* second = files().Item(QStringLiteral("KEY2"));
    EXPECT_EQ(second->Text(), QStringLiteral("d.gif"));
    EXPECT_EQ(second->SubItems(4), QStringLiteral("4 KB"));
    EXPECT_EQ(second->SubItems(5), QStringLiteral("GIF Image"));
    EXPECT_EQ(catalogueIndexFromKey(second->Key()), 2);
    EXPECT_FALSE(control.FilesListviewObject()->isVisible()) << "the scan leaves the Files list hidden";
}

TEST(CatalogueText, SizesRoundHalvesToEven)
{
    // Bytes are divided by 1024 and a half goes to the even neighbour: 512 is 0.5 and gives 0,
    // 1536 is 1.5 and gives 2, 2560 is 2.5 and gives 2. The two large sizes do not fit in 32 bits;
    // 5000000000 is 4882812.5 and gives 4882812.
    const struct { qint64 bytes; const char* text; } cases[] = {
        {0, "0 KB"}, {511, "0 KB"}, {512, "0 KB"}, {513, "1 KB"}, {1023, "1 KB"}, {1536, "2 KB"},
        {2560, "2 KB"}, {3584, "4 KB"}, {5000000000LL, "4882812 KB"}, {5000000512LL + 1024, "4882814 KB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kilobytesText(c.bytes), QLatin1String(c.text)) << c.bytes;
}

TEST(CatalogueText, OnlyTheThreeTypeTextsAreKept)
{
    EXPECT_TRUE(isCataloguePictureType(QStringLiteral("JPEG Image")));
    EXPECT_TRUE(isCataloguePictureType(QStringLiteral("Bitmap Image")));
    EXPECT_TRUE(isCataloguePictureType(QStringLiteral("GIF Image")));
    // The match is exact: another letter case, a trailing blank or an empty text is refused.
    for (const char* other : {"JPEG image", "PNG File", "File", "GIF Image ", ""})
        EXPECT_FALSE(isCataloguePictureType(QLatin1String(other))) << other;
}

TEST_F(FolderScan, WhileProcessingHandlerCanReplaceTheFile)
{
    folder.addJpeg(QStringLiteral("a.jpg"));
    PictureFolder other;
    other.addBmp(QStringLiteral("replacement.bmp"));
    const FilePtr replacement = FileSystemObject().GetFolder(other.path())->Files().first();
    // The signal passes the file by reference and the handler runs directly inside the scan, so
    // the assignment changes the file the scan goes on to store.
    QObject::connect(&control, &ctlThumbViewA::WhileProcessing, [&](FilePtr& file) { file = replacement; });
    control.setPath(folder.path());
    EXPECT_EQ(control.GetFileFromPicArray(1), replacement);
    EXPECT_EQ(files().Item(1)->Text(), QStringLiteral("replacement.bmp"));
}

TEST_F(FolderScan, ControlsAreDisabledWhileScanning)
{
    folder.addJpeg(QStringLiteral("a.jpg"));
    ConstituentParts& p = control.behaviours().parts;
    // Without this flag the checks inside the handler would pass unnoticed if the signal were
    // never raised.
    bool seen = false;
    QObject::connect(&control, &ctlThumbViewA::WhileProcessing, [&](FilePtr&) {
        seen = true;
        EXPECT_TRUE(state().ProcessingOn);
        EXPECT_FALSE(p.txtGoToPage->isEnabled());
        EXPECT_FALSE(p.cmdPageNavigator[1]->isEnabled());
        EXPECT_FALSE(p.picThumbContainer1->isEnabled());
        EXPECT_EQ(p.StatusBar1->panelText(3), QStringLiteral("Please wait, Generating Thumbnails..."));
    });
    control.setPath(folder.path());
    EXPECT_TRUE(seen);
    EXPECT_FALSE(state().ProcessingOn);
    EXPECT_TRUE(p.txtGoToPage->isEnabled());
    EXPECT_TRUE(p.picThumbContainer1->isEnabled());
    EXPECT_EQ(p.StatusBar1->panelText(1), QStringLiteral("Painting File...a.jpg"));
}

TEST_F(FolderScan, AFolderThatCannotBeOpenedIsAnErrorAndChangesNothing)
{
    folder.addJpegs(3);
    control.setPath(folder.path());
    const QString file = folder.addFile(QStringLiteral("plain.txt"));
    // Cut at its NUL, this name would be that of a folder of pictures.
    PictureFolder other;
    // Five pictures, unlike the three already listed, so a scan of this folder would show in the
    // counts.
    other.addJpegs(5);
    const struct {
        QString path;
        int error;
    } cases[] = {{QString(), AutomationError::PathNotFound},
                 {folder.filePath(QStringLiteral("missing")), AutomationError::PathNotFound},
                 {file, AutomationError::PathNotFound},
                 {other.path() + QChar(0) + QStringLiteral("/more"), AutomationError::BadFileName}};
    for (const auto& c : cases) {
        // Named, not bound: clang lets no lambda capture a structured binding.
        const QString& path = c.path;
        const int error = c.error;
        EventLog log(control);
        EXPECT_EQ(errorNumber([&] { control.setPath(path); }), error) << path.toStdString();
        EXPECT_TRUE(log.entries.isEmpty()) << "no scan event, no page, no announcement: "
                                           << log.entries.join(QLatin1Char(',')).toStdString();
        // The path is stored before the folder is opened, so it reads back even though the scan
        // failed.
        EXPECT_EQ(control.Path(), path);
        EXPECT_EQ(state().TotalPictures, 0) << "the totals stay as Clear left them";
        // The totals are cleared before the folder is opened, but the list is refilled after it; a
        // failure between the two leaves 0 and 3.
        EXPECT_EQ(files().Count(), 3) << "the Files list of the last scan stays";
        EXPECT_FALSE(state().ProcessingOn);
        EXPECT_EQ(fakes.pointer.mousePointer(), PointerArrow);
    }
}

TEST_F(FolderScan, AnUnreadableFolderIsReportedNotShownEmpty)
{
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // Writing the state directly starts no scan, so the scan can run inside
    // runWithoutFileCapabilities.
    state().Path = locked;
    // The scan runs where file permissions hold even for root.
    const int error = vk::test::runWithoutFileCapabilities([&] { return errorNumber([&] { control.GetPathAndDisplay(); }); });
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_EQ(error, AutomationError::PermissionDenied);
}

TEST_F(FolderScan, ReentrantGetPathAndDisplayFromWhileProcessingReturnsAtOnce)
{
    folder.addJpegs(30);
    state().Path = folder.path();
    EventLog log(control);
    int calls = 0;
    QObject::connect(&control, &ctlThumbViewA::WhileProcessing, [&](FilePtr&) {
        // Equality, not a lower bound, makes the inner call happen once, in the middle of 30
        // files.
        if (++calls == 10) {
            control.GetPathAndDisplay();
            EXPECT_EQ(state().TotalPictures, 0) << "the inner call's Clear ran";
            EXPECT_TRUE(state().ProcessingOn) << "the outer scan goes on";
        }
    });
    control.GetPathAndDisplay();
    EXPECT_EQ(log.count(QStringLiteral("BeforProcessing")), 1);
    EXPECT_EQ(log.count(QStringLiteral("AfterProcessing")), 1);
    EXPECT_EQ(log.count(QStringLiteral("OnPageSelection:0")), 1) << "the inner call shows the page as it stands";
    EXPECT_EQ(log.count(QStringLiteral("OnPageSelection:1")), 1);
    // The outer scan writes its totals at the end, which undoes the inner call's Clear.
    EXPECT_EQ(state().TotalPictures, 30);
    EXPECT_EQ(files().Count(), 30);
}

TEST_F(FolderScan, MoreThanTheLimitShowsTheMessageAndKeepsTheFirstPictures)
{
    // Two files above the limit of 32500: one to trigger the stop and one to prove that the loop
    // really ended there.
    folder.addJpegs(FolderScanner::MaxPictures + 2, QStringLiteral("p%1.gif"));
    EventLog log(control);
    control.setPath(folder.path());
    ASSERT_EQ(fakes.messageBox.calls.size(), 1);
    EXPECT_EQ(fakes.messageBox.calls[0].prompt, QStringLiteral("Can not display pictures more than 32500."));
    EXPECT_EQ(fakes.messageBox.calls[0].style, OKOnly | Critical);
    EXPECT_EQ(fakes.messageBox.calls[0].title, QStringLiteral("Low Memory"));
    // The first surplus file is still offered to the host before the scan stops.
    EXPECT_EQ(log.count(QStringLiteral("WhileProcessing:p32501.gif")), 1);
    EXPECT_EQ(log.count(QStringLiteral("WhileProcessing:p32502.gif")), 0) << "no file is looked at after the stop";
    EXPECT_EQ(control.Count().toInt(), FolderScanner::MaxPictures);
    EXPECT_EQ(files().Count(), FolderScanner::MaxPictures);
    EXPECT_EQ(control.GetFileFromPicArray(FolderScanner::MaxPictures)->Name(), QStringLiteral("p32500.gif"));
    // One above the last picture is still inside the catalogue's capacity, so it yields null
    // rather than an error.
    EXPECT_EQ(control.GetFileFromPicArray(FolderScanner::MaxPictures + 1), nullptr);
    EXPECT_FALSE(state().ProcessingOn);
}

TEST_F(FolderScan, AFileThatVanishesDuringTheScanKeepsItsPlaceAndItsCellStaysEmpty)
{
    folder.addJpegs(5);
    QObject::connect(&control, &ctlThumbViewA::WhileProcessing, [&](FilePtr& file) {
        // The third file goes while the second is being reported, that is after the folder was
        // listed but before its own turn.
        if (file->Name() == QStringLiteral("pic0002.jpg"))
            QFile::remove(folder.filePath(QStringLiteral("pic0003.jpg")));
    });
    control.show();
    control.setPath(folder.path());
    EXPECT_EQ(control.Count().toInt(), 5) << "its attributes were read when the scan began";
    EXPECT_EQ(files().Item(3)->SubItems(4), files().Item(1)->SubItems(4)) << "the size it had";
    const ConstituentParts& p = control.behaviours().parts;
    // The cell keeps index 3, so the pictures after it are not moved up into wrong cells.
    EXPECT_EQ(p.picThumbNail[3]->Tag(), QStringLiteral("3"));
    const QImage& gone = p.picThumbNail[3]->surface();
    // The grey of an empty cell is 0xC0 = 192 per channel, so the bound of 200 below tells a
    // painted cell from an empty one.
    EXPECT_EQ(gone.pixelColor(gone.width() / 2, gone.height() / 2), QColor(0xC0, 0xC0, 0xC0));
    const QImage& kept = p.picThumbNail[4]->surface();
    EXPECT_GT(kept.pixelColor(kept.width() / 2, kept.height() / 2).red(), 200);
}

TEST_F(FolderScan, FilesWhoseAttributesCannotBeReadEndTheScanWithAnError)
{
    // A folder that may be listed but not searched: its names are known, their attributes not.
    const QString listOnly = folder.filePath(QStringLiteral("list-only"));
    ASSERT_TRUE(QDir().mkdir(listOnly));
    for (const char* name : {"a.jpg", "b.jpg", "c.txt"})
        QFile(listOnly + QLatin1Char('/') + QLatin1String(name)).open(QIODevice::WriteOnly);
    // 0444 grants reading without the execute bit, which a directory needs for reaching its
    // entries.
    ASSERT_EQ(::chmod(QFile::encodeName(listOnly).constData(), 0444), 0);
    state().Path = listOnly;
    int afterProcessing = 0;
    QObject::connect(&control, &ctlThumbViewA::AfterProcessing, [&] { ++afterProcessing; });
    const int result = vk::test::runWithoutFileCapabilities([&] {
        const int error = errorNumber([&] { control.GetPathAndDisplay(); });
        // The callable hands back a single int, so the three state checks are folded into it: the
        // error number when they hold, otherwise 1 in its place.
        const bool clean = !state().ProcessingOn && afterProcessing == 1 && control.Count().toInt() == 0;
        return clean ? error : 1;
    });
    ::chmod(QFile::encodeName(listOnly).constData(), 0755);
    EXPECT_EQ(result, AutomationError::PermissionDenied)
        << "an error to the host, the busy state ended, nothing catalogued";
}

TEST_F(FolderScan, OddNamesAreCataloguedAndNonFilesAreNeverOpened)
{
    folder.addJpeg(QStringLiteral("with space.jpg"));
    folder.addJpeg(QStringLiteral("caf\u00e9 \u65e5\u672c.jpg"));
    folder.addJpeg(QStringLiteral("new\nline.jpg"));
    folder.addJpeg(QStringLiteral("-leading.jpg"));
    // The bytes ff and fe cannot occur in UTF-8, so this name must survive decoding and encoding
    // for the file to be found again. Its blue picture sets it apart.
    const QString raw = folder.addNativeName(QByteArray("raw\xff\xfe.jpg"), PictureFolder::jpegBytes(Qt::blue));
    // Opening a FIFO for reading blocks until a writer appears, so a scan or paint that opened
    // this entry would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.jpg"))).constData(), 0644), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.jpg")));
    ASSERT_EQ(::symlink("loop.jpg", QFile::encodeName(folder.filePath(QStringLiteral("loop.jpg"))).constData()), 0);
    control.show();
    control.setPath(folder.path());
    // Four ordinary pictures and the raw-named one; the FIFO, the directory and the link to itself
    // end in .jpg as well and are still left out.
    EXPECT_EQ(control.Count().toInt(), 5);
    QStringList names;
    for (int i = 1; i <= files().Count(); ++i)
        names << files().Item(i)->Text();
    EXPECT_TRUE(names.contains(raw));
    EXPECT_TRUE(names.contains(QStringLiteral("new\nline.jpg")));
    // Every cell of the page shows its picture, the one with the raw name too.
    const ConstituentParts& p = control.behaviours().parts;
    for (int cell = 1; cell <= 5; ++cell) {
        const QImage& surface = p.picThumbNail[size_t(cell)]->surface();
        const QColor centre = surface.pixelColor(surface.width() / 2, surface.height() / 2);
        EXPECT_NE(centre, QColor(0xC0, 0xC0, 0xC0)) << "cell " << cell << " is empty";
        // The tooltip holds the file name, so the cell is found without relying on sort order.
        if (p.picThumbNail[size_t(cell)]->ToolTipText() == raw) {
            EXPECT_GT(centre.blue(), 200);
        }
    }
}

TEST_F(FolderScan, GetFileFromPicArrayChecksTheCatalogueBounds)
{
    EXPECT_EQ(errorNumber([&] { control.GetFileFromPicArray(1); }), AutomationError::SubscriptOutOfRange)
        << "no catalogue before the first scan";
    folder.addJpeg(QStringLiteral("a.jpg"));
    folder.addJpeg(QStringLiteral("b.jpg"));
    folder.addFile(QStringLiteral("c.txt"));
    control.setPath(folder.path());
    // Index 0 is accepted and holds nothing, because pictures are numbered from 1.
    EXPECT_EQ(control.GetFileFromPicArray(0), nullptr);
    EXPECT_EQ(control.GetFileFromPicArray(1)->Name(), QStringLiteral("a.jpg"));
    EXPECT_EQ(control.GetFileFromPicArray(3), nullptr) << "within the capacity, above the pictures";
    // The capacity is the number of files, 3 here with c.txt, not the 2 pictures: 3 is in range
    // and empty, 4 is out of range.
    EXPECT_EQ(errorNumber([&] { control.GetFileFromPicArray(4); }), AutomationError::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { control.GetFileFromPicArray(-1); }), AutomationError::SubscriptOutOfRange);
}

TEST_F(FolderScan, ClearResetsTheTotalsAndTouchesNothingVisible)
{
    folder.addJpegs(30);
    control.setPath(folder.path());
    const QString status = control.behaviours().parts.StatusBar1->panelText(3);
    control.Clear();
    control.ProcessingCancel();
    EXPECT_EQ(state().TotalPictures, 0);
    EXPECT_EQ(state().TotalPages, 0);
    EXPECT_EQ(state().FirstThumb, 1);
    EXPECT_EQ(state().LastThumb, 25);
    // Count and Pages keep the figures of the last scan, while the totals in the state go to 0;
    // the two are separate values.
    EXPECT_EQ(control.Count().toInt(), 30);
    EXPECT_EQ(control.Pages().toInt(), 2);
    EXPECT_EQ(control.behaviours().parts.StatusBar1->panelText(3), status);
    EXPECT_EQ(files().Count(), 30);
}

} // namespace
