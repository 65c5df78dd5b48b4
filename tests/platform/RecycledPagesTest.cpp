// SPDX-License-Identifier: MIT
#include "platform/PictureDecodePool.h"
#include "platform/RecycledBlock.h"
#include "platform/RecycledImage.h"
#include "platform/RecycledPages.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ProgressiveJpeg.h"

#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstring>

using namespace vk;

namespace {

constexpr size_t Megabyte = size_t(1) << 20;

} // namespace

// Blocks of about the same length share a size, and an image's pixels go back to the pages kept
// only once its last copy goes, whatever copy that is.
TEST(RecycledPages, BlocksComeBackOnlyOnceTheirLastUserIsDone)
{
    RecycledPages::releaseKept();
    const void* first = nullptr;
    {
        const RecycledBlock block(Megabyte + Megabyte / 5, Megabyte);
        ASSERT_NE(block.data(), nullptr);
        EXPECT_EQ(block.size(), 2 * Megabyte);
        std::memset(block.data(), 1, block.size());
        first = block.data();
    }
    {
        const RecycledBlock longer(2 * Megabyte - 10, Megabyte);
        EXPECT_EQ(longer.data(), first);
    }

    RecycledPages::releaseKept();
    QImage image = recycledImage(301, 200, QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.bytesPerLine(), 301 * 4);
    image.fill(Qt::red);
    const size_t bytes = size_t(image.sizeInBytes());
    const uchar* pixels = image.constBits();
    QImage copy = image;
    image = QImage();
    void* meanwhile = RecycledPages::take(bytes, false);
    EXPECT_NE(meanwhile, pixels);
    EXPECT_EQ(copy.pixel(300, 199), QColor(Qt::red).rgb());
    copy = QImage();
    void* after = RecycledPages::take(bytes, false);
    EXPECT_EQ(after, pixels);
    RecycledPages::give(meanwhile, bytes);
    RecycledPages::give(after, bytes);
    RecycledPages::releaseKept();
    EXPECT_EQ(RecycledPages::keptBytes(), 0U);
}

// What a pool's decodes gave back is kept while pages follow one another, and released once the
// pool has nothing to do, without a further call; a pool that ends releases it at once.
TEST(RecycledPages, ADecodePoolReleasesWhatIsKeptOnceIdleOrEnded)
{
    test::PictureFolder folder;
    const QSize size(2400, 1800);
    const QString path = folder.addFile(QStringLiteral("progressive.jpg"),
                                        test::progressiveJpeg(test::PictureFolder::noisyImage(size)));
    const PictureDecodePool::Request request {path, QSize(100, 75)};
    QThreadPool workers;
    RecycledPages::releaseKept();
    {
        PictureDecodePool pool(workers);
        ASSERT_FALSE(pool.start({request}).futures.first().result().isNull());
        QElapsedTimer waited;
        waited.start();
        while (RecycledPages::keptBytes() > 0 && waited.elapsed() < 10000)
            QThread::msleep(10);
        EXPECT_EQ(RecycledPages::keptBytes(), 0U);

        ASSERT_FALSE(pool.start({{path, QSize(90, 60)}}).futures.first().result().isNull());
    }
    EXPECT_EQ(RecycledPages::keptBytes(), 0U);
}
