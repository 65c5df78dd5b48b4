// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "lists/basListViewA.h"
#include "platform/ListView.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FileCapabilities.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PictureFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Checks how a list is written to a text file and read back, first on a bare list view and then
// through the bookmark menus of a shown control. Exports and imports take their path from an
// answer queued in the fake file dialog, and errors are read from the fake message box, which has
// to be cleared between cases because exactly one message is expected. Failing saves are provoked
// with real system conditions such as a locked folder, a full disk and a file size limit. After
// each of them the previous file must be unchanged and no temporary file may remain.
struct Row {
    QString text;
    QStringList subItems;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives this text, so it cannot pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void fill(ListView& list, const QList<Row>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        ListItem* item = list.listItems().Add(QStringLiteral("R%1").arg(i), rows[i].text);
        // Sub-items count from 1, since column 0 is the item's own text: subItems[0] goes to
        // sub-item 1.
        for (int j = 0; j < rows[i].subItems.size(); ++j)
            item->setSubItem(j + 1, rows[i].subItems[j]);
    }
}

// The bytes written for each list, through a list view that is never shown.
TEST(ListViewFile, SavesOneCaretSeparatedCp1252LinePerItem)
{
    // The column count fixes the number of fields: with four columns "b" and one sub-item give
    // "b^4^^", and with two a third value is left out. Characters that the code page lacks become
    // "?". Carets and line breaks become one space per character, so "x\r\ny" has two spaces in
    // the middle. The trimming comes after that, which is why "^end\n" ends up as "end", and it
    // takes spaces only: the tab in "\t2 " stays.
    const struct {
        const char* name;
        int columns;
        QList<Row> rows;
        QByteArray bytes;
    } cases[] = {
        {"empty list", 4, {}, QByteArray()},
        {"four columns", 4, {{"a", {"1", "2", "3"}}, {"b", {"4"}}}, "a^1^2^3\r\nb^4^^\r\n"},
        {"one column", 1, {{"only", {}}}, "only\r\n"},
        {"two columns", 2, {{"x", {"y", "never written"}}}, "x^y\r\n"},
        {"code page", 2, {{QStringLiteral("caf\u00e9"), {QStringLiteral("\u20ac")}}}, "caf\xe9^\x80\r\n"},
        {"outside the code page", 2, {{QStringLiteral("\u2192 \u65e5"), {QStringLiteral("a\u65e5")}}}, "? ?^a?\r\n"},
        {"spaces trimmed", 3, {{"  a b  ", {" 1 ", "\t2 "}}}, "a b^1^\t2\r\n"},
        {"separators replaced", 3, {{"a^b", {"x\r\ny", "^end\n"}}}, "a b^x  y^end\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListView list;
        for (int i = 0; i < c.columns; ++i)
            list.addColumnHeader(QStringLiteral("column %1").arg(i));
        fill(list, c.rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        ListViewSaveFile(path, list);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(bytesOf(path), c.bytes);
        // Hidden entries are listed as well, so a temporary file with a leading dot would be
        // noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"list.txt"})
            << "no temporary file left";
    }
}

// A shown control with the bookmark tab on, on a folder of 30 pictures (two pages).
class BookmarkFile : public ::testing::Test {
protected:
    BookmarkFile()
    {
        folder.addJpegs(30);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabBookmarks"), true);
        control.ReadProperties(bag);
        control.show();
        control.setPath(folder.path());
    }
    ConstituentParts& parts() { return control.behaviours().parts; }
    ListItems& bookmarks() { return parts().lvBookMarksListview->listItems(); }
    void addBookmark(const QString& key, const QString& name, int page, int cell)
    {
        ListItem* item = bookmarks().Add(key, name);
        item->setSubItem(1, QString::number(page));
        item->setSubItem(2, QString::number(cell));
        // The third sub-item is the picture's index over all pages of 25 cells: page 2, cell 7
        // gives (2 - 1) * 25 + 7 = 32.
        item->setSubItem(3, QString::number((page - 1) * 25 + cell));
    }
    QList<int> framedCells()
    {
        QList<int> cells;
        // Cells count from 1. Visibility is asked relative to the container, so a frame counts
        // even while the container itself is not on screen.
        for (int i = 1; i <= ThumbsPerPage; ++i)
            if (parts().picBorder[size_t(i)]->isVisibleTo(parts().picThumbContainer1))
                cells.append(i);
        return cells;
    }
    QList<Row> rows()
    {
        QList<Row> all;
        for (int i = 1; i <= bookmarks().Count(); ++i) {
            const ListItem* item = bookmarks().Item(i);
            // Key and text are joined, as in "K0:harbour", so that one comparison of rows covers
            // the keys too.
            all.append({item->Key() + QLatin1Char(':') + item->Text(),
                        {item->SubItems(1), item->SubItems(2), item->SubItems(3)}});
        }
        return all;
    }
    void exportTo(const QString& path)
    {
        // The answer must be queued before the menu is triggered, as the dialog takes it during
        // the command. With an empty queue the dialog counts as cancelled.
        fakes.fileDialog.answers.enqueue(path);
        parts().mnuBookmarksExportFile->trigger();
    }
    void importFrom(const QString& path)
    {
        fakes.fileDialog.answers.enqueue(path);
        parts().mnuBookmarksImportFile->trigger();
    }
    // A file of these bytes in its own folder, imported into an empty list.
    void importBytes(const QByteArray& bytes)
    {
        // Imported rows get the keys K0, K1 and so on, counted anew for each file. Rows left from
        // an earlier import would hold those keys and stop this one at its first line.
        control.BookmarksClear();
        // The running number gives each import a file name of its own within a test.
        importFrom(files.addFile(QStringLiteral("import%1.txt").arg(++m_imports), bytes));
    }
    // The one message shown, which must be the warning kind with the library's title.
    QString onlyMessage()
    {
        // Any other number of messages is returned as text, such as "0 messages", so the caller's
        // comparison fails and shows the count.
        if (fakes.messageBox.calls.size() != 1)
            return QStringLiteral("%1 messages").arg(fakes.messageBox.calls.size());
        const auto& call = fakes.messageBox.calls.first();
        EXPECT_EQ(call.style, OKOnly | Exclamation);
        EXPECT_TRUE(call.title.isEmpty());
        return call.prompt;
    }
    QStringList entries(const QString& path)
    {
        // Includes hidden entries, and QDir sorts them by name by default, so callers can compare
        // with a fixed list.
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    FakeServices fakes;
    PictureFolder folder;
    // Kept apart from the pictures, so that entries() lists nothing but what the exports and the
    // tests put there.
    PictureFolder files;
    ctlThumbViewA control{fakes.services()};

private:
    int m_imports = 0;
};

// Needed for EXPECT_EQ on lists of rows; the PrintTo below lets a failed comparison show their
// text.
bool operator==(const Row& a, const Row& b) { return a.text == b.text && a.subItems == b.subItems; }
void PrintTo(const Row& row, std::ostream* os) { *os << row.text.toStdString() << " | " << row.subItems.join('|').toStdString(); }

TEST_F(BookmarkFile, TheDialogsAskForATextFileAndThePathIsUsedUnchanged)
{
    addBookmark(QStringLiteral("KEY3"), QStringLiteral("harbour"), 1, 3);
    const QString path = files.filePath(QStringLiteral("marks"));
    exportTo(path);
    importFrom(path);
    ASSERT_EQ(fakes.fileDialog.calls.size(), 2);
    const struct {
        bool save;
        const char* title;
    } expected[] = {{true, "Save File"}, {false, "Open File"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& call = fakes.fileDialog.calls[i];
        EXPECT_EQ(call.save, expected[i].save);
        EXPECT_EQ(call.title, QLatin1String(expected[i].title));
        EXPECT_TRUE(call.folder.isEmpty());
        EXPECT_EQ(call.filter, QStringLiteral("Text files (*.txt)"));
    }
    EXPECT_EQ(entries(files.path()), QStringList{"marks"}) << "no extension added";
    EXPECT_EQ(bytesOf(path), QByteArray("harbour^1^3^3\r\n"));
    // The first row is the bookmark still under KEY3, the second its imported copy. Their keys
    // differ, so the import is not stopped.
    ASSERT_EQ(bookmarks().Count(), 2);
    EXPECT_EQ(bookmarks().Item(2)->Key(), QStringLiteral("K0"));
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST_F(BookmarkFile, ACancelledDialogWritesAndReadsNothing)
{
    addBookmark(QStringLiteral("KEY3"), QStringLiteral("harbour"), 1, 3);
    // No answer is queued for either dialog, which is how the fake reports a cancel.
    parts().mnuBookmarksExportFile->trigger();
    parts().mnuBookmarksImportFile->trigger();
    EXPECT_EQ(fakes.fileDialog.calls.size(), 2);
    EXPECT_TRUE(entries(files.path()).isEmpty());
    EXPECT_EQ(bookmarks().Count(), 1);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST_F(BookmarkFile, ExportedBookmarksComeBackUnderLineKeysWithTheirFrames)
{
    addBookmark(QStringLiteral("KEY3"), QStringLiteral("harbour"), 1, 3);
    addBookmark(QStringLiteral("KEY32"), QStringLiteral("caf\u00e9 at dusk"), 2, 7);
    addBookmark(QStringLiteral("KEY7"), QStringLiteral("gate"), 1, 7);
    const QString path = files.filePath(QStringLiteral("marks.txt"));
    exportTo(path);
    // The list is emptied so that the rows and frames checked below can come only from the file.
    control.BookmarksClear();
    ASSERT_EQ(framedCells(), QList<int>{});
    importFrom(path);
    const QList<Row> expected = {{"K0:harbour", {"1", "3", "3"}},
                                 {QStringLiteral("K1:caf\u00e9 at dusk"), {"2", "7", "32"}},
                                 {"K2:gate", {"1", "7", "7"}}};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(framedCells(), (QList<int>{3, 7})) << "the current page's bookmarks are framed";
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());

    importFrom(path);
    EXPECT_EQ(rows(), expected) << "the keys of a second import are taken, so it stops at its first line";
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
    EXPECT_TRUE(fakes.sound.played.isEmpty());
}

TEST_F(BookmarkFile, ImportCutsLinesAtCrLfAndStopsAtTheFirstLineItCannotAdd)
{
    // Only the pair CR LF ends a line, so a last line without it is dropped and a file with bare
    // LFs adds nothing. "a\r\r\n" is cut at the pair and keeps its first CR. An empty line ends
    // the import, with the rows before it kept. A line with a fifth field is still added with its
    // first four, then the import stops, so "c" never arrives. In the case with spaces the name
    // loses its leading ones but keeps those before the caret, while the later fields lose both.
    const struct {
        const char* name;
        QByteArray bytes;
        QList<Row> rows;
    } cases[] = {
        {"last line without CR LF", "a^1^2^3\r\nb^4^5^6", {{"K0:a", {"1", "2", "3"}}}},
        {"LF only", "a^1\nb^2\n", {}},
        {"lone CR kept as text", "a\rb^1\r\n", {{"K0:a\rb", {"1", "", ""}}}},
        {"CR before CR LF", "a\r\r\n", {{"K0:a\r", {"", "", ""}}}},
        {"NUL and unassigned bytes", QByteArray("\0x^\x81\xff^\x9d\r\n", 10),
         {{QStringLiteral("K0:") + QChar(0) + QLatin1Char('x'), {QStringLiteral("\u0081\u00ff"), QStringLiteral("\u009d"), ""}}}},
        {"spaces", "  a  ^ 1 ^2  \r\n", {{"K0:a  ", {"1", "2", ""}}}},
        {"empty line in the middle", "a\r\n\r\nc\r\n", {{"K0:a", {"", "", ""}}}},
        {"empty first line", "\r\na\r\n", {}},
        {"too many fields", "a^1\r\nb^1^2^3^4\r\nc\r\n", {{"K0:a", {"1", "", ""}}, {"K1:b", {"1", "2", "3"}}}},
        {"empty file", "", {}},
        {"only CR LF", "\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        importBytes(c.bytes);
        EXPECT_EQ(rows(), c.rows);
        // Stopping early is not an error for the user: the rows read so far stay and no message
        // appears.
        EXPECT_TRUE(fakes.messageBox.calls.isEmpty()) << onlyMessage().toStdString();
    }
}

TEST_F(BookmarkFile, AFileOfMoreLinesThanTheLimitAddsNothing)
{
    // A file of exactly the limit is read whole, and one line more adds none of its rows, so the
    // import does not stop halfway with the first part added.
    const struct {
        int lines;
        int added;
    } cases[] = {{ListFileMaxLines, ListFileMaxLines}, {ListFileMaxLines + 1, 0}, {40000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // The previous case may have left a message, and onlyMessage() accepts exactly one.
        fakes.messageBox.calls.clear();
        importBytes(QByteArray("x^1^2\r\n").repeated(c.lines));
        EXPECT_EQ(bookmarks().Count(), c.added);
        if (c.added == 0)
            EXPECT_TRUE(onlyMessage().startsWith(QStringLiteral("The bookmarks could not be read.")));
        else
            EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
    }
}

TEST_F(BookmarkFile, WhatIsNoRegularFileIsRefusedWithoutWaiting)
{
    const QString fifo = files.filePath(QStringLiteral("fifo.txt"));
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so an import that simply opened it would hang the test. /dev/zero is the other such case, as
    // reading it never comes to an end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString subfolder = files.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(subfolder));
    const struct {
        QString path;
        // A part of the message is enough: it tells a refused kind of file from a path that does
        // not exist, whether the file or its folder is absent.
        const char* reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {subfolder, "not a regular file"},
        {QStringLiteral("/dev/zero"), "not a regular file"},
        {files.filePath(QStringLiteral("missing.txt")), "No such file"},
        {files.filePath(QStringLiteral("missing/marks.txt")), "No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        fakes.messageBox.calls.clear();
        importFrom(c.path);
        const QString message = onlyMessage();
        EXPECT_TRUE(message.startsWith(QStringLiteral("The bookmarks could not be read."))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        EXPECT_EQ(bookmarks().Count(), 0);
    }
}

TEST_F(BookmarkFile, ABinaryFileDoesNotUpsetTheImport)
{
    // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
    QRandomGenerator random(1252);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        // Some CR LF pairs and carets, so that lines and fields are cut too.
        for (int i = 0; i < 40; ++i)
            bytes.replace(random.bounded(bytes.size() - 2), 2, random.bounded(2) ? "\r\n" : "^^");
        importBytes(bytes);
        // Each bookmark needs a line closed by CR LF, so there cannot be more of them than such
        // pairs. There may be fewer, as the import stops at the first line it cannot add.
        EXPECT_LE(bookmarks().Count(), bytes.count("\r\n"));
        EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
    }
}

TEST_F(BookmarkFile, ASaveThatCannotBeMadeIsReportedAndLeavesNothing)
{
    addBookmark(QStringLiteral("KEY3"), QStringLiteral("harbour"), 1, 3);
    const QString path = files.filePath(QStringLiteral("missing/marks.txt"));
    exportTo(path);
    const QString message = onlyMessage();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The bookmarks could not be saved."))) << message.toStdString();
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("No such file or directory"))) << message.toStdString();
    // The absent folder must not be created by the attempt either.
    EXPECT_TRUE(entries(files.path()).isEmpty());
}

TEST_F(BookmarkFile, AListTooLongForAFileLeavesThePreviousFileAsItWas)
{
    const QString path = files.addFile(QStringLiteral("marks.txt"), "old^1^2^3\r\n");
    bookmarks().reserve(ListFileMaxItems + 1);
    // The loop runs up to and including the limit, which makes one item more than a file may hold.
    for (int i = 0; i <= ListFileMaxItems; ++i)
        bookmarks().Add(QStringLiteral("KEY%1").arg(i), QStringLiteral("b"));
    exportTo(path);
    EXPECT_TRUE(onlyMessage().startsWith(QStringLiteral("The bookmarks could not be saved.")));
    EXPECT_EQ(bytesOf(path), QByteArray("old^1^2^3\r\n"));
    EXPECT_EQ(entries(files.path()), QStringList{"marks.txt"});
}

// The temporary file cannot be made in a read-only folder, so the old file must stay. Root
// passes any permission, so the export runs in a child without that capability.
TEST_F(BookmarkFile, AFailedWriteLeavesThePreviousFileAsItWas)
{
    addBookmark(QStringLiteral("KEY3"), QStringLiteral("harbour"), 1, 3);
    const QString locked = files.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString path = locked + QStringLiteral("/marks.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    // The folder can still be listed and entered, but no entry can be created, renamed or deleted
    // in it. Write permission is given back after the export, as otherwise a user other than root
    // could not delete the folder's contents.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    // The child hands back a single number, so each check is one bit of it. All four together make
    // 15, and a lower result shows which of them failed.
    enum : int { Unchanged = 1, Reported = 2, NamesTheFile = 4, SaysWhy = 8 };
    const int result = vk::test::runWithoutFileCapabilities([&] {
        exportTo(path);
        // Without exactly one message the text stays empty, which leaves the last three bits
        // unset.
        const QString message = fakes.messageBox.calls.size() == 1 ? fakes.messageBox.calls[0].prompt : QString();
        return (bytesOf(path) == "old\r\n" ? Unchanged : 0)
               | (message.startsWith(QStringLiteral("The bookmarks could not be saved.")) ? Reported : 0)
               | (message.contains(path) ? NamesTheFile : 0)
               | (message.contains(QStringLiteral("Permission denied")) ? SaysWhy : 0);
    });
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_EQ(result, Unchanged | Reported | NamesTheFile | SaysWhy);
    EXPECT_EQ(entries(locked), QStringList{"marks.txt"});
}

// A full disk: a small memory file system, filled. Skipped where mounting is not allowed.
TEST_F(BookmarkFile, AFullDiskLeavesThePreviousFileAsItWas)
{
    const QString disk = files.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkdir(disk));
    const QByteArray diskPath = QFile::encodeName(disk);
    if (::mount("tmpfs", diskPath.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    // The destructor unmounts on every way out of the test body, a failed assertion included, and
    // before the fixture and its folders are destroyed. MNT_DETACH takes the mount away even if
    // something still has a file open on it.
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{diskPath};

    const QString path = disk + QStringLiteral("/marks.txt");
    {
        // Written before the disk is filled, while there is still room for it; the block closes
        // the file, so its bytes have left the buffer.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    {
        QFile filler(disk + QStringLiteral("/filler"));
        // Unbuffered, so that write() reports what the file system took. The loop ends at the
        // first block that is not taken whole.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    // Each line takes 35 to 38 bytes, about 75,000 in all, which is more than the 64k of the whole
    // disk even without the filler.
    for (int i = 0; i < 2000; ++i)
        addBookmark(QStringLiteral("KEY%1").arg(i), QStringLiteral("a bookmark of some length %1").arg(i), 1, 3);
    exportTo(path);
    const QString message = onlyMessage();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The bookmarks could not be saved."))) << message.toStdString();
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("No space left on device"))) << message.toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
    // The two are marks.txt and the filler.
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

// Files that take only part of the bookmarks, as on a full disk (a file size limit, which
// root is held to as well), or a folder that is a file: the message gives the system's
// reason, and the file that was there stays as it was.
TEST_F(BookmarkFile, AnExportThatCannotBeWrittenSaysWhyAndKeepsThePreviousFile)
{
    const QString blocker = files.addFile(QStringLiteral("plain.txt"), "plain");
    // In the first case three lines of 35 bytes make 105 against a limit of 16; in the second
    // about 75,000 bytes meet a limit of 1024. The third needs no limit, since a path below
    // plain.txt cannot be opened at all.
    const struct {
        const char* name;
        int bookmarks;      // enough to fill the file past the limit
        rlim_t limit;       // 0: none
        QString folder;
        const char* reason;
    } cases[] = {
        {"a few lines past the limit", 3, 16, files.path(), "File too large"},
        {"many lines past the limit", 2000, 1024, files.path(), "File too large"},
        {"a folder that is a file", 3, 0, blocker, "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control.BookmarksClear();
        fakes.messageBox.calls.clear();
        for (int i = 0; i < c.bookmarks; ++i)
            addBookmark(QStringLiteral("KEY%1").arg(i), QStringLiteral("a bookmark of some length %1").arg(i), 1, 3);
        // Written anew in each round. In the third case it is not the export's target but a
        // bystander that must stay as it is.
        const QString old = files.addFile(QStringLiteral("marks.txt"), "old\r\n");
        const QString path = c.folder + QStringLiteral("/marks.txt");
        {
            // Stays empty when the case has no limit. The object ends with this block, so the
            // limit is held around the export and not around the checks that follow.
            std::optional<vk::test::FileSizeLimit> limit;
            if (c.limit > 0) {
                limit.emplace(c.limit);
                ASSERT_TRUE(limit->isSet());
            }
            exportTo(path);
        }
        const QString message = onlyMessage();
        EXPECT_TRUE(message.startsWith(QStringLiteral("The bookmarks could not be saved."))) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        EXPECT_EQ(bytesOf(old), QByteArray("old\r\n"));
        EXPECT_EQ(entries(files.path()), (QStringList{"marks.txt", "plain.txt"})) << "no temporary file left";
    }
}

// The file written in place of another keeps that one's permissions; a new one gets what the
// umask leaves of read and write for all.
TEST_F(BookmarkFile, AnExportKeepsThePermissionsOfTheFileItReplaces)
{
    addBookmark(QStringLiteral("KEY3"), QStringLiteral("harbour"), 1, 3);
    const QString kept = files.addFile(QStringLiteral("kept.txt"), "old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    // The umask can be read only by setting it, so a value is set and the old one put back at
    // once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // With a umask of 022 a new file gets 0666 & ~022 = 0644. The kept file's 0640 differs from
    // that, so it shows that the mode was carried over and not made afresh.
    const struct {
        QString path;
        mode_t mode;
    } cases[] = {{kept, 0640}, {files.filePath(QStringLiteral("new.txt")), 0666 & ~mask}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        exportTo(c.path);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &st), 0);
        // The mask drops the bits for the kind of file and leaves the permissions with the set-id
        // and sticky bits.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(bytesOf(c.path), QByteArray("harbour^1^3^3\r\n"));
    }
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

// Cut at its NUL character, the name would be that of a bookmark file that is there: neither
// command reaches it.
TEST_F(BookmarkFile, ANameWithANulCharacterIsRefusedAndTheFileBeforeItIsLeftAlone)
{
    addBookmark(QStringLiteral("KEY3"), QStringLiteral("harbour"), 1, 3);
    const QString old = files.addFile(QStringLiteral("marks.txt"), "old^1^2^3\r\n");
    // Read as a C string, this name ends at the NUL and equals the path of marks.txt. An export
    // that passed it on unchecked would replace that file, and an import would read it.
    const QString path = old + QChar(0) + QStringLiteral(".txt");
    const struct {
        const char* name;
        bool save;
        const char* message;
    } cases[] = {{"export", true, "The bookmarks could not be saved."}, {"import", false, "The bookmarks could not be read."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messageBox.calls.clear();
        if (c.save)
            exportTo(path);
        else
            importFrom(path);
        EXPECT_TRUE(onlyMessage().startsWith(QLatin1String(c.message))) << onlyMessage().toStdString();
        EXPECT_EQ(bytesOf(old), QByteArray("old^1^2^3\r\n"));
        EXPECT_EQ(entries(files.path()), QStringList{"marks.txt"});
        EXPECT_EQ(bookmarks().Count(), 1) << "nothing imported";
    }
}

TEST_F(BookmarkFile, ABookmarkNameWithACaretOrALineBreakIsRefused)
{
    // Focusing the cell selects its picture, which AddBookmark() needs before it asks for a name;
    // the events are processed so that the focus has taken effect.
    parts().picThumbNail[7]->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    int added = 0;
    QObject::connect(&control, &ctlThumbViewA::AddToBookmarks, [&](FilePtr&) { ++added; });
    // These characters separate fields and lines in the file, where a save turns them into spaces,
    // so such a name would not come back as it was given.
    for (const char* name : {"a^b", "a\nb", "a\rb", "^"}) {
        SCOPED_TRACE(name);
        fakes.messageBox.calls.clear();
        fakes.inputBox.answers.enqueue(QLatin1String(name));
        control.behaviours().AddBookmark();
        EXPECT_EQ(onlyMessage(), QStringLiteral("A bookmark name cannot contain \"^\" or a line break."));
        EXPECT_EQ(bookmarks().Count(), 0);
    }
    fakes.messageBox.calls.clear();
    fakes.inputBox.answers.enqueue(QStringLiteral("a b"));
    control.behaviours().AddBookmark();
    // Four refused names and the accepted one make five questions: a refusal ends the command and
    // does not ask again.
    EXPECT_EQ(fakes.inputBox.calls.size(), 5) << "the cell was selected, so each name was asked for";
    EXPECT_EQ(bookmarks().Count(), 1);
    // The host is told of the accepted bookmark only, not of the four refused ones.
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

} // namespace
