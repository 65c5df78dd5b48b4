// SPDX-License-Identifier: MIT
// The folder changes under a running control: what the user did not ask for (a page turn that
// finds pictures gone) goes quietly, and what the user asked for (a rescan of a folder that is
// gone) says so. Nothing hangs on what takes a picture's place.
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "control/ControlEvents.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/PictureDecodePool.h"
#include "tests/catalogue/CellChecks.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PictureFolder.h"
#include "core/ThumbGrid.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {
namespace {

using test::blank;
using test::colourOf;
using test::filledWith;
using test::nameOf;

constexpr int Pictures = 30; // two pages

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The rows of the tables below are named by their `name`.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

class ChangingFolder : public ::testing::Test {
protected:
    void addPictures()
    {
        for (int i = 1; i <= Pictures; ++i)
            folder.addJpeg(nameOf(i), colourOf(i), {8, 8});
    }
    // A shown control, with nothing made ahead of need, so every page reads its files anew.
    void makeControl(Services services)
    {
        services.thumbnails.lookAhead = false;
        control = std::make_unique<ctlThumbViewA>(services);
        control->InitProperties();
        control->show();
    }
    void open()
    {
        addPictures();
        makeControl(fakes.services());
        control->setPath(folder.path());
    }
    void showPage(qint32 page) { control->behaviours().navigator().ShowPage(page); }
    PictureBox* cell(int k) { return control->behaviours().parts.picThumbNail[size_t(k)]; }
    ControlState& state() { return control->behaviours().state; }
    // Cell k of the page shows catalogue entry `index`, its picture or (when it is gone) nothing.
    ::testing::AssertionResult showsEntry(int k, int index, bool gone)
    {
        if (cell(k)->Tag() != QString::number(index) || cell(k)->ToolTipText() != nameOf(index))
            return ::testing::AssertionFailure() << "cell " << k << " names " << cell(k)->ToolTipText().toStdString();
        return gone ? blank(cell(k)) : filledWith(cell(k), colourOf(index));
    }

    test::FakeServices fakes;
    test::PictureFolder folder;
    std::unique_ptr<ctlThumbViewA> control;
};

// What takes a picture's place.
enum class Replacement { Nothing, Fifo, LinkToDevZero, Folder };

bool replace(const QString& path, Replacement by)
{
    if (::unlink(native(path).constData()) != 0)
        return false;
    switch (by) {
    case Replacement::Nothing: return true;
    case Replacement::Fifo: return ::mkfifo(native(path).constData(), 0644) == 0;
    case Replacement::LinkToDevZero: return ::symlink("/dev/zero", native(path).constData()) == 0;
    case Replacement::Folder: return ::mkdir(native(path).constData(), 0755) == 0;
    }
    return false;
}

struct ReplacementCase {
    const char* name;
    Replacement by;
};

class PictureReplaced : public ChangingFolder, public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(PictureReplaced, BetweenScanAndPaintOrBetweenPagesLeavesItsCellEmptyQuietly)
{
    const Replacement by = GetParam().by;
    // Between the scan and the first paint: when the scan is done, before page 1 is painted.
    bool replacedAfterScan = false;
    addPictures();
    makeControl(fakes.services());
    QObject::connect(control.get(), &ctlThumbViewA::AfterProcessing, control.get(),
                     [&] { replacedAfterScan = replace(folder.filePath(nameOf(3)), by); });
    ASSERT_NO_THROW(control->setPath(folder.path()));
    ASSERT_TRUE(replacedAfterScan);
    ASSERT_EQ(state().TotalPictures, Pictures);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(showsEntry(k, k, k == 3));

    // Between pages: one on the page turned to, and one on the page painted before.
    ASSERT_TRUE(replace(folder.filePath(nameOf(27)), by));
    ASSERT_TRUE(replace(folder.filePath(nameOf(2)), by));
    showPage(2);
    for (int k = 1; k <= Pictures - 24; ++k)
        EXPECT_TRUE(showsEntry(k, 24 + k, 24 + k == 27)) << "page 2";
    showPage(1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(showsEntry(k, k, k == 2 || k == 3)) << "page 1 again";
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ChangingFolder, PictureReplaced,
                         ::testing::Values(ReplacementCase {"Removed", Replacement::Nothing},
                                           ReplacementCase {"ByAFifo", Replacement::Fifo},
                                           ReplacementCase {"ByALinkToDevZero", Replacement::LinkToDevZero},
                                           ReplacementCase {"ByAFolder", Replacement::Folder}),
                         RowName());

// What becomes of the shown folder.
enum class FolderChange { Deleted, Renamed, ReplacedByAFile, ReplacedByAFifo };

bool change(const test::PictureFolder& folder, FolderChange how)
{
    const QString path = folder.path();
    const QString aside = path + QStringLiteral("-aside");
    if (::rename(native(path).constData(), native(aside).constData()) != 0)
        return false;
    // Renamed: its pictures stay where the control opened them, under another name.
    if (how == FolderChange::Renamed)
        return true;
    if (!QDir(aside).removeRecursively())
        return false;
    if (how == FolderChange::ReplacedByAFile)
        return QFile(path).open(QIODevice::WriteOnly);
    if (how == FolderChange::ReplacedByAFifo)
        return ::mkfifo(native(path).constData(), 0644) == 0;
    return true;
}

struct FolderChangeCase {
    const char* name;
    FolderChange how;
};

class ShownFolderChanged : public ChangingFolder, public ::testing::WithParamInterface<FolderChangeCase> {
protected:
    void TearDown() override
    {
        // The folder, or the file in its place, goes with the fixture; what was set aside here.
        QDir(folder.path() + QStringLiteral("-aside")).removeRecursively();
    }
};

TEST_P(ShownFolderChanged, PageTurnsGoOnQuietlyAndARescanSaysThePathIsNotFound)
{
    const FolderChange how = GetParam().how;
    open();
    ASSERT_TRUE(change(folder, how));

    // Not asked for: the pictures show while the opened folder still holds them, or nothing.
    const bool gone = how != FolderChange::Renamed;
    ASSERT_NO_THROW(showPage(2));
    for (int k = 1; k <= Pictures - 24; ++k)
        EXPECT_TRUE(showsEntry(k, 24 + k, gone)) << "page 2";
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());

    // Asked for: the folder named is no folder now, whether read again or named again.
    EXPECT_EQ(test::errorNumber([&] { control->GetPathAndDisplay(); }), AutomationError::PathNotFound);
    EXPECT_EQ(test::errorNumber([&] { control->setPath(folder.path()); }), AutomationError::PathNotFound);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty()) << "the error goes to the host, which shows what it will";
    ASSERT_NO_THROW(showPage(1));
    // And the control goes on when the folder is back.
    if (how == FolderChange::ReplacedByAFile || how == FolderChange::ReplacedByAFifo) {
        ASSERT_EQ(::unlink(native(folder.path()).constData()), 0);
    }
    if (how != FolderChange::Renamed)
        ASSERT_TRUE(QDir().mkdir(folder.path()));
    else
        ASSERT_EQ(::rename(native(folder.path() + QStringLiteral("-aside")).constData(), native(folder.path()).constData()), 0);
    folder.addJpeg(nameOf(1), Qt::blue, {8, 8});
    ASSERT_NO_THROW(control->setPath(folder.path()));
    EXPECT_EQ(state().TotalPictures, how == FolderChange::Renamed ? Pictures : 1);
    EXPECT_TRUE(filledWith(cell(1), Qt::blue));
}

INSTANTIATE_TEST_SUITE_P(ChangingFolder, ShownFolderChanged,
                         ::testing::Values(FolderChangeCase {"Deleted", FolderChange::Deleted},
                                           FolderChangeCase {"Renamed", FolderChange::Renamed},
                                           FolderChangeCase {"ReplacedByAFile", FolderChange::ReplacedByAFile},
                                           FolderChangeCase {"ReplacedByAFifo", FolderChange::ReplacedByAFifo}),
                         RowName());

TEST_F(ChangingFolder, AFullDiskWhileTheSharedStoreIsWrittenLeavesNothingThereAndNoMessage)
{
    // Larger than a stored thumbnail, and busy, so each one's file is far over the limit.
    const QImage busy = test::PictureFolder::noisyImage(QSize(640, 480));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(busy.save(folder.filePath(nameOf(i)), "JPEG", 90));
    QTemporaryDir store;
    Services services = fakes.services();
    services.thumbnails.sharedStore = true;
    services.thumbnails.sharedStoreFolder = store.path();
    services.thumbnails.memoryCacheBytes = 0;
    const auto storedFiles = [&store] {
        QStringList files;
        QDirIterator it(store.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    };
    makeControl(services);
    PictureDecodePool& pool = control->behaviours().services.decodePool();
    {
        const test::FileSizeLimit full(1024);
        ASSERT_TRUE(full.isSet());
        ASSERT_NO_THROW(control->setPath(folder.path()));
        pool.waitForBackground();
        EXPECT_EQ(pool.decodedCount(), 3u);
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(blank(cell(k))) << "cell " << k;
        EXPECT_EQ(storedFiles(), QStringList()) << "no thumbnail cut short, no temporary file";
    }
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());

    // Room again: the same pictures are made once more and stored whole this time.
    showPage(1);
    pool.waitForBackground();
    EXPECT_EQ(pool.decodedCount(), 6u) << "nothing was taken from the store";
    EXPECT_EQ(storedFiles().size(), 3);
}

} // namespace
} // namespace vk
