// SPDX-License-Identifier: MIT
#include "platform/AutomationError.h"
#include "platform/FileSystemObject.h"
#include "platform/FileTypeText.h"
#include "platform/NativePath.h"
#include "platform/Picture.h"
#include "platform/QtServices.h"
#include "platform/SharedThumbnailStore.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/FileCapabilities.h"
#include "tests/support/PictureFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vk;
using vk::test::errorNumber;
using vk::test::PictureFolder;

namespace {

// Runs file type names, native path conversion and folder listing against real files and awkward
// names. The listing tests fill a temporary folder, read it through GetFolder and compare names in
// the order the listing gives them, since the helper here does no sorting. Failures are compared
// by number: errorNumber runs a call and its result is matched with an AutomationError code.
// Files, links and permissions therefore have to be in place before the call under test.
QStringList names(const FolderPtr& folder)
{
    QStringList n;
    for (const FilePtr& f : folder->Files())
        n << f->Name();
    return n;
}

// Only a name is passed and no such file exists, so the text cannot depend on content. The part
// after the last dot decides, in any case: a.tar.gz gives GZ, a trailing dot leaves nothing and
// gives plain File, and the leading dot of .hidden counts as the start of an extension.
TEST(FileTypeText, FromTheExtensionAlone)
{
    const struct { const char* name; const char* type; } cases[] = {
        {"a.jpg", "JPEG Image"}, {"a.JPEG", "JPEG Image"}, {"a.jpe", "JPEG Image"}, {"a.jfif", "JPEG Image"},
        {"a.bmp", "Bitmap Image"}, {"a.Dib", "Bitmap Image"}, {"a.gif", "GIF Image"}, {"a.png", "PNG File"},
        {"a.tar.gz", "GZ File"}, {"README", "File"}, {"trailing.", "File"}, {".hidden", "HIDDEN File"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileTypeText(QString::fromLatin1(c.name)), QLatin1String(c.type)) << c.name;
}

TEST(NativePath, RoundTripsBytesThatAreNotUtf8)
{
    // Valid UTF-8 stands beside bytes it forbids: ff and fe never occur in it, e2 82 is a
    // three-byte character missing its last byte, and ed a0 80 would encode a lone surrogate. The
    // four-byte f0 9f 98 80 is valid but takes two UTF-16 units in a QString.
    const QByteArray raw[] = {QByteArray("plain.jpg"), QByteArray("caf\xc3\xa9.jpg"), QByteArray("bad\xff\xfe.jpg"),
                              QByteArray("half\xe2\x82.jpg"), QByteArray("\xf0\x9f\x98\x80.gif"),
                              QByteArray("surrogate\xed\xa0\x80.bmp")};
    for (const QByteArray& bytes : raw)
        EXPECT_EQ(NativePath::encode(NativePath::decode(bytes)), bytes) << bytes.toHex().constData();
    // The round trip alone would accept any reversible mapping; this pins valid UTF-8 to its
    // ordinary character.
    EXPECT_EQ(NativePath::decode(QByteArray("caf\xc3\xa9")), QStringLiteral("caf\u00e9"));
}

// Names from the root as the desktop's programs write them (GLib cleans them so), whatever
// the current folder was when a relative name was made absolute.
TEST(NativePath, AbsoluteNamesAreCleanedLikeTheDesktopCleansThem)
{
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    // In the root folder the expected here + "/b" would become "//b", so the relative cases would
    // be wrong.
    ASSERT_NE(here, "/");
    const struct {
        QByteArray path;
        QByteArray absolute;
    } cases[] = {
        {"/a/b", "/a/b"},           {"/a//b/", "/a/b"},       {"/a/./b", "/a/b"}, {"/a/../b", "/b"},
        {"/..", "/"},               {"/", "/"},               {"b", here + "/b"}, {"./b/", here + "/b"},
        {"b/../c", here + "/c"},    {"bad\xff", here + "/bad\xff"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativePath::absolute(c.path), c.absolute) << c.path.constData();
}

// The system reads a name only up to a NUL character. Every place that hands a name to the
// system refuses one that holds a NUL, rather than reach the file named by the part before it.
TEST(NativePath, ANameWithANulCharacterReachesNoFile)
{
    PictureFolder folder;
    const QString picture = folder.addJpeg(QStringLiteral("a.jpg"), Qt::red, {640, 480});
    const QString store = folder.filePath(QStringLiteral("store"));
    // A QString carries its length, so the NUL stays inside it. What precedes it names something
    // real in most cases, so a call that stopped at the NUL would succeed and be caught.
    const auto withNul = [](const QString& path) { return path + QChar(0) + QStringLiteral(".more"); };
    // The pixels stay unset because the write has to be refused before they matter.
    const QImage thumbnail(SharedThumbnailStore::thumbnailSize({640, 480}, 128), QImage::Format_RGB32);
    const struct {
        const char* what;
        std::function<bool()> refused;
    } cases[] = {
        {"folder", [&] { return errorNumber([&] { FileSystemObject().GetFolder(withNul(folder.path())); })
                                == AutomationError::BadFileName; }},
        {"file exists", [&] { return !FileSystemObject().FileExists(withNul(picture)); }},
        {"file attributes", [&] { return errorNumber([&] { File(folder.path(), withNul(QStringLiteral("a.jpg"))).Size(); })
                                         == AutomationError::FileNotFound; }},
        {"picture", [&] { return Picture::tryLoad(withNul(picture)).isNull(); }},
        {"file URL", [&] { return QtShell::fileUrl(withNul(picture)).isEmpty(); }},
        {"opening with its application", [&] { return !QtShell().openFile(withNul(picture)); }},
        {"properties", [&] { return !QtShell().showProperties(withNul(picture)); }},
        {"thumbnail store folder", [&] {
             const SharedThumbnailStore::Original original{QFile::encodeName(picture), 1, 2, {640, 480}, "image/jpeg"};
             // The right side runs only after a refused write, and checks that no folder was left
             // under the name before the NUL.
             return !SharedThumbnailStore(withNul(store)).write(original, 128, thumbnail) && !QFileInfo::exists(store);
         }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.refused()) << c.what;
    // The same path without the NUL is accepted, so the refusals above come from the NUL and not
    // from the path.
    EXPECT_TRUE(NativePath::systemPath(picture).has_value());
    // The length is given because a plain C string would end at the NUL: one letter, the NUL and
    // five more bytes make 7.
    EXPECT_EQ(NativePath::encode(withNul(QStringLiteral("a"))), QByteArray("a\0.more", 7)) << "the bytes themselves are kept";
}

TEST(FileSystemObject, ListsRegularFilesInCaseInsensitiveOrder)
{
    PictureFolder folder;
    for (const char* n : {"b.jpg", "A.jpg", "c.JPG", "a2.gif", "Z.txt"})
        folder.addFile(QString::fromLatin1(n), "x");
    // From here on come entries that are not plain files, named like pictures so that only their
    // kind can exclude them.
    QDir(folder.path()).mkdir(QStringLiteral("sub.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.jpg"))).constData(), 0644), 0);
    // A link to itself never resolves.
    ASSERT_EQ(::symlink("loop.jpg", QFile::encodeName(folder.filePath(QStringLiteral("loop.jpg"))).constData()), 0);
    ASSERT_EQ(::symlink("missing", QFile::encodeName(folder.filePath(QStringLiteral("dangling.jpg"))).constData()), 0);
    // This link leads to a regular file, so it is listed, under its own name.
    ASSERT_EQ(::symlink("b.jpg", QFile::encodeName(folder.filePath(QStringLiteral("link.jpg"))).constData()), 0);

    const FolderPtr listed = FileSystemObject().GetFolder(folder.path());
    // Byte order would put Z.txt before a2.gif; ignoring case puts it last. A.jpg precedes a2.gif
    // because a dot sorts before a digit.
    EXPECT_EQ(names(listed), (QStringList{"A.jpg", "a2.gif", "b.jpg", "c.JPG", "link.jpg", "Z.txt"}));
    EXPECT_EQ(listed->Count(), 6);
    const FilePtr first = listed->Files().first();
    EXPECT_EQ(first->Path(), folder.filePath(QStringLiteral("A.jpg")));
    EXPECT_EQ(first->Type(), QStringLiteral("JPEG Image"));
    EXPECT_EQ(first->Size(), 1);
    EXPECT_GT(first->modifiedMSecs(), 0);
}

TEST(FileSystemObject, KeepsNamesThatQtWouldDrop)
{
    PictureFolder folder;
    // The returned name is the decoded form, which is what the listing has to show.
    const QString odd = folder.addNativeName(QByteArray("odd\xff name.jpg"), "abc");
    folder.addFile(QStringLiteral("line\nbreak.jpg"), "ab");
    folder.addFile(QStringLiteral("-dash.jpg"), "a");
    const FolderPtr listed = FileSystemObject().GetFolder(folder.path());
    ASSERT_EQ(listed->Count(), 3);
    const QStringList n = names(listed);
    EXPECT_TRUE(n.contains(odd));
    EXPECT_TRUE(n.contains(QStringLiteral("line\nbreak.jpg")));
    for (const FilePtr& f : listed->Files())
        EXPECT_GT(f->Size(), 0) << f->Name().toStdString(); // each one stats through its exact bytes
}

TEST(FileSystemObject, FoldersThatCannotBeOpened)
{
    PictureFolder folder;
    const QString file = folder.addFile(QStringLiteral("plain.jpg"), "x");
    // An empty path, a missing folder and a regular file all give the same error, unlike a folder
    // that exists but is locked.
    const struct { QString path; int error; } cases[] = {
        {QString(), AutomationError::PathNotFound},
        {folder.filePath(QStringLiteral("nope")), AutomationError::PathNotFound},
        {file, AutomationError::PathNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorNumber([&] { FileSystemObject().GetFolder(c.path); }), c.error) << c.path.toStdString();
}

TEST(FileSystemObject, UnreadableFolderIsAnErrorNotAnEmptyFolder)
{
    PictureFolder folder;
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // The file must be made before the mode is cleared, and it means an empty listing would be a
    // wrong answer.
    QFile(locked + QStringLiteral("/a.jpg")).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // Root's capabilities override permission bits, so the call runs without them; otherwise mode
    // 0 would not stop it.
    const int result =
        vk::test::runWithoutFileCapabilities([&] { return errorNumber([&] { FileSystemObject().GetFolder(locked); }); });
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    // Checked once the mode is restored, so a failure here does not leave a locked folder behind.
    EXPECT_EQ(result, AutomationError::PermissionDenied);
}

TEST(FileSystemObject, AttributesOfAVanishedFileAreAnError)
{
    PictureFolder folder;
    const QString path = folder.addFile(QStringLiteral("gone.jpg"), "x");
    // Listed while the file still exists, so the entry outlives the file removed next.
    const FolderPtr listed = FileSystemObject().GetFolder(folder.path());
    ASSERT_TRUE(QFile::remove(path));
    // The entry is still there, but asking its size has to fail rather than return zero or a
    // remembered value.
    EXPECT_EQ(errorNumber([&] { listed->Files().first()->Size(); }), AutomationError::FileNotFound);
}

} // namespace
