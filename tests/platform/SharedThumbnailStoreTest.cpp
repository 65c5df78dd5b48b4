// SPDX-License-Identifier: MIT
#include "platform/SharedThumbnailStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PictureFolder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <QMap>
#include <QtConcurrent/QtConcurrentMap>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace vk;

namespace {

using Original = SharedThumbnailStore::Original;
using Keys = QMap<QString, QString>;

constexpr QSize PhotoSize(4000, 3000);
constexpr QSize Cell(133, 120); // needs the 256 class: 128 x 96 is too narrow
constexpr QSize LargeThumbnail(256, 192);

// A PNG as any program of the desktop might store it, with the text keys given.
QByteArray png(QSize size, const Keys& keys)
{
    QImage image = test::PictureFolder::quadrants(size);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        image.setText(it.key(), it.value());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "png").write(image));
    return bytes;
}

// The casts to uchar matter where char is signed: a byte 0xff would otherwise widen to 0xffffffff
// and overwrite the higher bytes. The four bytes from the given position must exist.
quint32 bigEndian32(const QByteArray& bytes, qsizetype at)
{
    return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 | quint32(uchar(bytes[at + 2])) << 8
         | quint32(uchar(bytes[at + 3]));
}

// The chunks of a PNG after its signature, each whole (length, type, data and CRC).
QList<QByteArray> chunks(const QByteArray& bytes)
{
    QList<QByteArray> out;
    // Starts behind the 8-byte signature. A chunk is its data plus 12 bytes for length, type and
    // CRC, so a header with 13 data bytes takes 25 and the next chunk starts at 33. If the last
    // length runs past the end, mid() returns what is left and the loop ends.
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const qsizetype length = 12 + qsizetype(bigEndian32(bytes, at));
        out.append(bytes.mid(at, length));
        at += length;
    }
    return out;
}

QByteArray chunkType(const QByteArray& chunk) { return chunk.mid(4, 4); }

// The same PNG with its text chunks moved behind the image data, where some writers put them.
QByteArray textAfterImage(const QByteArray& bytes)
{
    QByteArray head = bytes.left(8);
    QByteArray text;
    QByteArray end;
    // Sorts the chunks into three runs that keep their own order. The end chunk is held back so
    // that the text lands between the image data and IEND. The CRCs stay valid, since each chunk
    // is moved whole.
    for (const QByteArray& chunk : chunks(bytes)) {
        const QByteArray type = chunkType(chunk);
        if (type == "tEXt" || type == "zTXt" || type == "iTXt")
            text += chunk;
        else if (type == "IEND")
            end = chunk;
        else
            head += chunk;
    }
    return head + text + end;
}

// Cut off in the middle of the image data, with a whole end chunk put back after the cut.
QByteArray cutInImageData(const QByteArray& bytes)
{
    // The length field sits 8 bytes before the chunk's data, 4 for itself and 4 for the type. With
    // data at 200 and a length of 1000, the first 700 bytes are kept and the 12 bytes of the IEND
    // chunk follow.
    const qsizetype data = bytes.indexOf("IDAT") + 4;
    const QByteArray end = bytes.right(12);
    return bytes.left(data + qsizetype(bigEndian32(bytes, data - 8)) / 2) + end;
}

bool putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// lstat reports on a link itself and not on its target. The mask drops the file type bits, and -1
// stands for a path that cannot be examined.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Every file below a folder (links among them, not followed), so a test sees what was left.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // System brings in pipes and links whose target is gone, which the Files filter alone leaves
    // out. Folders themselves are not listed.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// A store in a temporary folder, not made yet, and a photo beside it that exists (the store
// resolves the photo's folder before it writes). Public, since the table rows below arrange
// their cases through these members.
class SharedThumbnailStoreTest : public ::testing::Test {
public:
    SharedThumbnailStoreTest()
    {
        // The file holds four bytes while the record below claims 123456 and a fixed time, so the
        // tests expect the store to go by the record and not by the file on disk.
        original.nativePath = QFile::encodeName(addFile(QStringLiteral("photos/beach.jpg"), "jpeg"));
        original.mtimeSeconds = 1700000000;
        original.size = 123456;
        original.pictureSize = PhotoSize;
        original.mimeType = "image/jpeg";
    }

    QString addFile(const QString& name, const QByteArray& bytes = {})
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(putFile(path, bytes)) << qPrintable(path);
        return path;
    }
    QString root() const { return folder.filePath(QStringLiteral("cache/thumbnails")); }
    // Works out the expected name apart from the store: the MD5 of the URI in hex, plus .png. It
    // reads original at the time of the call, so a case that changes the path must do so first.
    QString thumbnailPath(const QString& sizeFolder) const
    {
        const QByteArray uri = SharedThumbnailStore::uriFor(original.nativePath);
        const QByteArray hash = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
        return root() + QLatin1Char('/') + sizeFolder + QLatin1Char('/') + QString::fromLatin1(hash) + ".png";
    }
    // The keys another program would write for the original as it is.
    Keys keys() const
    {
        return {{"Thumb::URI", QString::fromLatin1(SharedThumbnailStore::uriFor(original.nativePath))},
                {"Thumb::MTime", QString::number(original.mtimeSeconds)},
                {"Thumb::Size", QString::number(original.size)}};
    }
    void put(const QString& sizeFolder, const QByteArray& bytes)
    {
        ASSERT_TRUE(putFile(thumbnailPath(sizeFolder), bytes));
    }

    // Declared before the store, whose initializer calls root() and so needs a folder that is
    // already built.
    test::PictureFolder folder;
    SharedThumbnailStore store{root()};
    Original original;
    // The arguments the tests pass to read() and write(). They start as a set that fits together,
    // 4000 x 3000 in class 256 giving 256 x 192, so a case can spoil one of them and know what
    // caused the result.
    QSize cell = Cell;
    int sizeClass = 256;
    QImage thumbnail = test::PictureFolder::quadrants(LargeThumbnail);
};

// Paths are bytes here, not text, so bytes that are not UTF-8 are escaped one by one. The last row
// shows that a relative path has no URI and gives an empty result.
TEST(SharedThumbnailStoreNames, UriEscapesBytesAsGlibDoes)
{
    // Expected values are what g_filename_to_uri gives for the same bytes.
    const struct {
        QByteArray path;
        QByteArray uri;
    } cases[] = {
        {"/home/jens/photos/me.png", "file:///home/jens/photos/me.png"},
        {"/a b/c#d%e.jpg", "file:///a%20b/c%23d%25e.jpg"},
        {"/!$&'()*+,-./:=@_~", "file:///!$&'()*+,-./:=@_~"},
        {"/q?;[]\"<>\\^`{|}", "file:///q%3F%3B%5B%5D%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"/x/caf\xc3\xa9.jpg", "file:///x/caf%C3%A9.jpg"},
        {"/x/\xff\x80.jpg", "file:///x/%FF%80.jpg"},
        {"/tab\there", "file:///tab%09here"},
        {"photos/me.png", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedThumbnailStore::uriFor(c.path), c.uri) << c.path.constData();

    // The standard's own example of a thumbnail's name.
    EXPECT_EQ(QCryptographicHash::hash(SharedThumbnailStore::uriFor("/home/jens/photos/me.png"),
                                       QCryptographicHash::Md5)
                  .toHex(),
              "c6ee772d9e49320e97ec29a7eb5b1697");
}

// An absolute XDG_CACHE_HOME is used as it is; empty, relative and unset values fall back to
// .cache below HOME.
TEST(SharedThumbnailStoreNames, DefaultRootFollowsTheCacheSetting)
{
    const struct {
        const char* name;
        std::optional<QByteArray> cacheHome;
        QString root;
    } cases[] = {
        {"set", QByteArray("/var/cache/u"), "/var/cache/u/thumbnails"},
        {"empty", QByteArray(""), "/home/u/.cache/thumbnails"},
        {"relative", QByteArray("cache"), "/home/u/.cache/thumbnails"},
        {"unset", std::nullopt, "/home/u/.cache/thumbnails"},
    };
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    // The environment belongs to the whole process, so both variables are written back after the
    // loop. The loop uses EXPECT, since an ASSERT would return before that.
    qputenv("HOME", "/home/u");
    for (const auto& c : cases) {
        if (c.cacheHome)
            qputenv("XDG_CACHE_HOME", *c.cacheHome);
        else
            qunsetenv("XDG_CACHE_HOME");
        EXPECT_EQ(SharedThumbnailStore::defaultRoot(), c.root) << c.name;
        EXPECT_EQ(SharedThumbnailStore().root(), c.root) << c.name;
    }
    qputenv("XDG_CACHE_HOME", savedCache);
    qputenv("HOME", savedHome);
}

// For the 4:3 photo and a 133 x 120 cell, class 128 gives 128 x 96, which is too narrow, and 256
// gives 256 x 192, which covers it. The panorama reaches just 1024 x 102 in class 1024, below the
// cell's height of 120, so the result is 0. Pictures are not enlarged: 200 x 150 is smaller than
// class 256, and class 128 does not cover 190 x 140.
TEST(SharedThumbnailStoreSizes, ClassIsTheSmallestWhoseThumbnailCoversTheCell)
{
    const struct {
        const char* name;
        QSize picture;
        QSize cell;
        int sizeClass;
    } cases[] = {
        {"landscape photo", PhotoSize, Cell, 256},
        {"portrait photo", PhotoSize.transposed(), Cell.transposed(), 256},
        {"small cell", PhotoSize, {128, 96}, 128},
        {"big cell", PhotoSize, {1000, 750}, 1024},
        {"panorama no class covers", {10000, 1000}, Cell, 0},
        {"picture smaller than the class", {120, 90}, {100, 80}, 0},
        {"picture smaller than the covering class", {200, 150}, {190, 140}, 0},
        {"empty cell", PhotoSize, {0, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedThumbnailStore::sizeClassFor(c.picture, c.cell), c.sizeClass) << c.name;
}

// The shorter side is scaled with the longer one: 333 * 128 / 500 is 85.2, so 85. For 1000 x 3 the
// result 0.4 is raised to 1, since an image needs a height. This function does enlarge, 100 x 50
// to 512 x 256; refusing that is left to sizeClassFor(). An unknown class or an empty picture
// gives an invalid QSize.
TEST(SharedThumbnailStoreSizes, ThumbnailKeepsTheAspectWithTheLongestSideTheClass)
{
    const struct {
        QSize picture;
        int sizeClass;
        QSize thumbnail;
    } cases[] = {
        {PhotoSize, 256, {256, 192}},
        {PhotoSize.transposed(), 128, {96, 128}},
        {{333, 500}, 128, {85, 128}},
        {{1000, 3}, 128, {128, 1}},
        {{100, 50}, 512, {512, 256}},
        {PhotoSize, 300, {}},
        {{0, 10}, 128, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedThumbnailStore::thumbnailSize(c.picture, c.sizeClass), c.thumbnail)
            << c.picture.width() << "x" << c.picture.height() << " in " << c.sizeClass;
}

TEST_F(SharedThumbnailStoreTest, WrittenThumbnailReadsBackWithItsKeysAndPrivateModes)
{
    // The modes are set, not left to a umask that would take the owner's write bit.
    const mode_t savedMask = ::umask(0277);
    // Under this umask a file created with 0600 would end up 0400 and a folder with 0700 would end
    // up 0500. The result is kept and checked later, so that a failure cannot return before the
    // umask is restored.
    const bool written = store.write(original, sizeClass, thumbnail);
    ::umask(savedMask);
    ASSERT_TRUE(written);

    const QString path = thumbnailPath(QStringLiteral("large"));
    EXPECT_EQ(filesUnder(root()), QStringList{path}); // nothing else, no temporary file
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(folder.filePath(QStringLiteral("cache"))), 0700);
    EXPECT_EQ(modeOf(root()), 0700);
    EXPECT_EQ(modeOf(root() + "/large"), 0700);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Fixed offsets into the header chunk: 8 bytes of signature, 4 of length and 4 of type put the
    // width at 16 and the height at 20. Bit depth, colour type and interlace follow at 24, 25 and
    // 28.
    EXPECT_EQ(bigEndian32(bytes, 16), 256u);
    EXPECT_EQ(bigEndian32(bytes, 20), 192u);
    EXPECT_EQ(int(bytes[24]), 8) << "bit depth";
    EXPECT_EQ(int(bytes[25]), 6) << "colour type RGBA";
    EXPECT_EQ(int(bytes[28]), 0) << "interlace";

    // Every text chunk comes before the image data, where readers of the header alone find it.
    QByteArrayList order;
    for (const QByteArray& chunk : chunks(bytes))
        order.append(chunkType(chunk));
    // A type that does not occur gives -1 and passes; that the keys are present is settled by the
    // text comparisons below.
    EXPECT_LT(order.lastIndexOf("zTXt"), order.indexOf("IDAT"));
    EXPECT_LT(order.lastIndexOf("tEXt"), order.indexOf("IDAT"));

    const QImage stored(path, "png");
    Keys expected = keys();
    expected.insert({{"Thumb::Mimetype", "image/jpeg"},
                     {"Thumb::Image::Width", "4000"},
                     {"Thumb::Image::Height", "3000"},
                     {"Software", "VUEKIT07"}});
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(stored.text(it.key()), it.value()) << qPrintable(it.key());

    const QImage read = store.read(original, cell);
    // The stored file has an alpha channel, and QImage compares formats as well as pixels, so the
    // result is converted first.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), thumbnail);
}

TEST_F(SharedThumbnailStoreTest, RewriteReplacesAStaleThumbnail)
{
    ASSERT_TRUE(store.write(original, sizeClass, thumbnail));
    original.mtimeSeconds += 60;
    EXPECT_TRUE(store.read(original, cell).isNull());

    ASSERT_TRUE(store.write(original, sizeClass, thumbnail));
    EXPECT_FALSE(store.read(original, cell).isNull());
    // The name depends on the URI and not on the time, so the second write lands on the same file.
    EXPECT_EQ(filesUnder(root()).size(), 1);
}

TEST_F(SharedThumbnailStoreTest, WritersAtOnceLeaveOneWholeFile)
{
    const QList<int> writers(16, 0);
    // Sixteen calls share one store and one target file. The list values are ignored, they just
    // set the number of calls, and blockingMapped() returns when the calls are done, which keeps
    // the captured test object valid.
    const QList<bool> results = QtConcurrent::blockingMapped(writers, [this](int) {
        return store.write(original, sizeClass, thumbnail);
    });
    EXPECT_EQ(results, QList<bool>(16, true));
    EXPECT_EQ(filesUnder(root()), QStringList{thumbnailPath(QStringLiteral("large"))});
    EXPECT_FALSE(store.read(original, cell).isNull());
}

// The file size limit makes write() stop part-way, as a disk that fills up does.
TEST_F(SharedThumbnailStoreTest, WriteCutOffLeavesTheOldThumbnailWhole)
{
    thumbnail = test::PictureFolder::noisyImage(LargeThumbnail); // far longer as PNG than the limit
    ASSERT_TRUE(store.write(original, sizeClass, thumbnail));
    const QStringList before = filesUnder(root());

    Original changed = original;
    changed.mtimeSeconds += 60;
    bool written = true;
    {
        const test::FileSizeLimit full(4096);
        ASSERT_TRUE(full.isSet());
        written = store.write(changed, sizeClass, thumbnail);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(filesUnder(root()), before);
    EXPECT_EQ(store.read(original, cell).convertToFormat(QImage::Format_RGB32), thumbnail);
}

struct ReadCase {
    const char* name;
    std::function<void(SharedThumbnailStoreTest&)> arrange;
    bool found;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class StoredFiles : public SharedThumbnailStoreTest, public ::testing::WithParamInterface<ReadCase> {
};

// Arranges a valid thumbnail in "large" but for one key, given another value or (nullopt) left out.
std::function<void(SharedThumbnailStoreTest&)> storedWithKey(const char* key, std::optional<QString> value)
{
    // Captured by value, because the function is called long after storedWithKey() has returned.
    return [=](SharedThumbnailStoreTest& t) {
        Keys keys = t.keys();
        if (value)
            keys[key] = *value;
        else
            keys.remove(key);
        t.put("large", png(LargeThumbnail, keys));
    };
}

// Stored files are anybody's writing: whatever does not match the original as it is now, or is
// no whole PNG of the right size, counts as absent.
const ReadCase readCases[] = {
    {"Valid", [](auto& t) { t.put("large", png(LargeThumbnail, t.keys())); }, true},
    {"WithoutTheOptionalSize", storedWithKey("Thumb::Size", std::nullopt), true},
    {"KeysAfterTheImageData", [](auto& t) { t.put("large", textAfterImage(png(LargeThumbnail, t.keys()))); }, true},
    {"InALargerClass", [](auto& t) { t.put("x-large", png({512, 384}, t.keys())); }, true},
    {"SmallPictureKeptAtItsOwnSize",
     [](auto& t) {
         // At 300 x 200 the picture is smaller than class 512, so its thumbnail is the picture's
         // own size. It covers the 200 x 150 cell and is therefore accepted in that class.
         t.original.pictureSize = {300, 200};
         t.cell = {200, 150};
         t.put("x-large", png({300, 200}, t.keys()));
     },
     true},
    {"OtherModificationTime", storedWithKey("Thumb::MTime", "1700000001"), false},
    {"NoModificationTime", storedWithKey("Thumb::MTime", std::nullopt), false},
    {"OtherFileSize", storedWithKey("Thumb::Size", "123457"), false},
    {"OtherFileUnderTheName", storedWithKey("Thumb::URI", "file:///photos/other.jpg"), false},
    {"CutShort", [](auto& t) { t.put("large", png(LargeThumbnail, t.keys()).chopped(20)); }, false},
    {"CutInTheImageData", [](auto& t) { t.put("large", cutInImageData(png(LargeThumbnail, t.keys()))); }, false},
    {"NotAPng", [](auto& t) { t.put("large", test::PictureFolder::jpegBytes(Qt::red, LargeThumbnail)); }, false},
    {"WrongSizeForTheClass", [](auto& t) { t.put("large", png({200, 150}, t.keys())); }, false},
    {"SmallerThanTheCell",
     [](auto& t) {
         t.cell = LargeThumbnail;
         t.put("large", png({255, 191}, t.keys()));
     },
     false},
    {"LinkInPlaceOfTheFile",
     [](auto& t) {
         // The target is a valid thumbnail with matching keys, so being a link is the one thing
         // that can make it count as absent.
         const QString elsewhere = t.addFile("elsewhere.png", png(LargeThumbnail, t.keys()));
         ASSERT_TRUE(QDir().mkpath(t.root() + "/large"));
         ASSERT_TRUE(QFile::link(elsewhere, t.thumbnailPath("large")));
     },
     false},
    {"PipeInPlaceOfTheFile", // opened without blocking, or this would hang
     [](auto& t) {
         ASSERT_TRUE(QDir().mkpath(t.root() + "/large"));
         ASSERT_EQ(::mkfifo(QFile::encodeName(t.thumbnailPath("large")).constData(), 0600), 0);
     },
     false},
};

TEST_P(StoredFiles, FindsOnlyAThumbnailOfTheFileAsItIs)
{
    GetParam().arrange(*this);
    EXPECT_EQ(!store.read(original, cell).isNull(), GetParam().found);
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(SharedThumbnailStore, StoredFiles, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    std::function<void(SharedThumbnailStoreTest&)> arrange;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class SkippedWrites : public SharedThumbnailStoreTest, public ::testing::WithParamInterface<WriteCase> {
};

const WriteCase writeCases[] = {
    {"FileInsideTheStore",
     [](auto& t) { t.original.nativePath = QFile::encodeName(t.addFile("cache/thumbnails/normal/a.png")); }},
    {"FileInsideTheStoreThroughALink",
     [](auto& t) {
         // The path reads as one beside the photos, yet it leads into the store once the link is
         // resolved, so comparing the text of the paths is not enough.
         t.addFile("cache/thumbnails/normal/a.png");
         ASSERT_TRUE(QFile::link(t.root(), t.folder.filePath("photos/store")));
         t.original.nativePath = QFile::encodeName(t.folder.filePath("photos/store/normal/a.png"));
     }},
    {"RelativePath", [](auto& t) { t.original.nativePath = "photos/beach.jpg"; }},
    {"ThumbnailOfTheWrongSize", [](auto& t) { t.thumbnail = test::PictureFolder::quadrants({256, 191}); }},
    {"NoSizeClass", [](auto& t) { t.sizeClass = 300; }},
    {"RootIsALink",
     [](auto& t) {
         // The decoy folder exists by the time this runs. A store that followed the link could
         // write there and succeed, and the file would show up in the comparison.
         ASSERT_TRUE(QDir().mkpath(t.folder.filePath("cache")));
         ASSERT_TRUE(QFile::link(t.folder.filePath("decoy"), t.root()));
     }},
    {"SizeFolderIsALink",
     [](auto& t) {
         ASSERT_TRUE(QDir().mkpath(t.root()));
         ASSERT_TRUE(QFile::link(t.folder.filePath("decoy"), t.root() + "/large"));
     }},
    {"RootIsAFile", [](auto& t) { t.addFile("cache/thumbnails"); }},
    {"SizeFolderNotWritable",
     [](auto& t) {
         ASSERT_TRUE(QDir().mkpath(t.root() + "/large"));
         ::chmod(QFile::encodeName(t.root() + "/large").constData(), 0500);
     }},
    {"RootNotWritable",
     [](auto& t) {
         ASSERT_TRUE(QDir().mkpath(t.root()));
         ::chmod(QFile::encodeName(t.root()).constData(), 0500);
     }},
    {"FolderInPlaceOfTheFile", [](auto& t) { ASSERT_TRUE(QDir().mkpath(t.thumbnailPath("large"))); }},
};

// A skipped write changes nothing, neither in the store nor where a link in it points.
TEST_P(SkippedWrites, ChangeNothing)
{
    ASSERT_TRUE(QDir().mkpath(folder.filePath("decoy")));
    // An ASSERT inside the lambda returns from the lambda alone; this stops the test as well, so a
    // case that was not set up cannot pass by accident.
    ASSERT_NO_FATAL_FAILURE(GetParam().arrange(*this));
    const QStringList before = filesUnder(folder.path());
    EXPECT_FALSE(store.write(original, sizeClass, thumbnail));
    EXPECT_EQ(filesUnder(folder.path()), before);
    EXPECT_EQ(filesUnder(folder.filePath("decoy")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(SharedThumbnailStore, SkippedWrites, ::testing::ValuesIn(writeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Entries of another user stay alone; only the superuser can make such entries here.
TEST_F(SharedThumbnailStoreTest, AnotherUsersEntriesAreLeftAlone)
{
    put("large", png(LargeThumbnail, keys()));
    ASSERT_TRUE(QDir().mkpath(root() + "/normal"));
    const QByteArray file = QFile::encodeName(thumbnailPath("large"));
    const QByteArray normal = QFile::encodeName(root() + "/normal");
    if (::lchown(file.constData(), 65534, 65534) != 0 || ::lchown(normal.constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "only the superuser can give entries away";

    EXPECT_TRUE(store.read(original, cell).isNull());
    // Size and class fit, 128 x 96 for class 128, so it is the foreign normal folder that stops
    // the write.
    EXPECT_FALSE(store.write(original, 128, test::PictureFolder::quadrants({128, 96})));
    EXPECT_EQ(filesUnder(root() + "/normal"), QStringList());
}

} // namespace
