// SPDX-License-Identifier: MIT
#include "platform/NativePath.h"
#include "tests/support/FileCapabilities.h"
#include "tests/support/NativeTree.h"
#include "tests/support/PictureFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vk;

namespace {

bool exists(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

void makeFile(const QByteArray& path, mode_t mode)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    ASSERT_GE(fd, 0) << path.constData();
    ::close(fd);
}

// A tree with what tests leave behind: a name that is not UTF-8, a read-only file inside a
// folder with no rights at all, a folder nobody may enter, and a link to a folder elsewhere
// whose content must stay. It is removed by a process that may not bypass file permissions.
TEST(TestFolderCleanup, RemovesLockedEntriesAndRawNamesButNotWhatALinkPointsAt)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QByteArray kept = QFile::encodeName(elsewhere.filePath(QStringLiteral("kept.jpg")));
    makeFile(kept, 0644);

    QByteArray root = QFile::encodeName(QDir::tempPath()) + "/tree-XXXXXX";
    ASSERT_NE(::mkdtemp(root.data()), nullptr);
    makeFile(root + "/odd\xff name.jpg", 0644);
    ASSERT_EQ(::mkdir(root + "/locked", 0755), 0);
    makeFile(root + "/locked/read-only.jpg", 0444);
    ASSERT_EQ(::mkdir(root + "/locked/shut", 0), 0);
    ASSERT_EQ(::chmod(root + "/locked", 0), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(), root + "/link"), 0);

    const int removed = test::runWithoutFileCapabilities([&] { return test::removeNativeTree(root) ? 1 : 0; });

    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(exists(root));
    EXPECT_TRUE(exists(kept));
    if (exists(root)) // leave nothing behind even when the check above failed
        test::removeNativeTree(root);
}

TEST(TestFolderCleanup, PictureFolderGoesWithItsObject)
{
    QByteArray path;
    {
        test::PictureFolder folder;
        folder.addNativeName(QByteArray("raw\xfe.jpg"), "abc");
        folder.addJpeg(QStringLiteral("a.jpg"));
        const QByteArray locked = NativePath::encode(folder.filePath(QStringLiteral("locked")));
        ASSERT_EQ(::mkdir(locked.constData(), 0755), 0);
        makeFile(locked + "/b.jpg", 0444);
        ASSERT_EQ(::chmod(locked.constData(), 0), 0);
        path = NativePath::encode(folder.path());
        ASSERT_TRUE(exists(path));
    }
    EXPECT_FALSE(exists(path));
}

} // namespace

TEST(TestFolderCleanup, RemovesATreeDeeperThanAnyPathWithAFewDescriptors)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QByteArray top = QFile::encodeName(base.filePath(QStringLiteral("deep")));
    ASSERT_TRUE(test::makeFolderChain(top, 4000));
    // Far fewer descriptors than the tree has levels.
    rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const rlimit few {64, before.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    const bool removed = test::removeNativeTree(top);
    ::setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_TRUE(removed);
    EXPECT_FALSE(exists(top));
}
