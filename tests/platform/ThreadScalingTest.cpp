// SPDX-License-Identifier: MIT
// Decoding and scaling stay on the thread that asks: the exact area average of a large picture,
// Qt's own scaling of a small one, and a page's decodes while every thread of Qt's global pool is
// taken.
#include "platform/Picture.h"
#include "platform/RowShrinker.h"
#include "platform/ThreadScaling.h"
#include "tests/support/EncodedPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <algorithm>
#include <atomic>

namespace vk {
using test::encoded;

namespace {

// A picture with detail at every scale, as photos have: smooth gradients and a fine pattern.
QImage detailed(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb((x * 255) / size.width(), (y * 255) / size.height(), ((x * 7) ^ (y * 13)) & 0xFF);
    }
    return image;
}


// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)),
                            qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

TEST(RowShrinker, EveryPixelIsTheExactAverageOfTheAreaItCovers)
{
    struct Case {
        const char* name;
        QList<int> row; // one channel's values; the picture is this row, twice
        QSize to;
        QList<int> expected;
    };
    const QList<Case> cases = {
        {"halves", {0, 100, 200, 50}, {2, 1}, {50, 125}},
        // Three into two: the middle pixel is shared, a half to each side.
        {"thirds shared", {30, 90, 150}, {2, 1}, {50, 130}},
        // Rounded once, to the nearest: (1 + 2) / 2 = 1.5 goes up.
        {"rounded to nearest", {1, 2}, {1, 1}, {2}},
        {"unchanged", {7, 8, 9}, {3, 2}, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize from(int(c.row.size()), 2);
        RowShrinker shrinker(from, c.to, QImage::Format_RGB32);
        QList<QRgb> pixels;
        for (int value : c.row)
            pixels.append(qRgb(value, value, 0));
        shrinker.addRow(pixels.constData());
        EXPECT_TRUE(shrinker.result().isNull()) << "not every row was added yet";
        shrinker.addRow(pixels.constData());
        const QImage result = shrinker.result();
        ASSERT_EQ(result.size(), c.to);
        for (int y = 0; y < c.to.height(); ++y) {
            for (int x = 0; x < c.to.width(); ++x) {
                const int expected = c.expected[x];
                EXPECT_EQ(result.pixel(x, y), qRgb(expected, expected, 0)) << x << "," << y;
            }
        }
    }
}

TEST(ThreadScaling, SmallPicturesScaleAsQtDoesAndLargeOnesWithinRounding)
{
    struct Case {
        const char* name;
        QSize from;
        QSize to;
        int tolerance;
    };
    for (const Case& c : {Case{"below Qt's threshold", {360, 300}, {133, 120}, 0},
                          Case{"above it", {2000, 1500}, {133, 120}, 1},
                          Case{"above it, growing along one side", {4000, 40}, {133, 120}, 1}}) {
        SCOPED_TRACE(c.name);
        const QImage picture = detailed(c.from);
        const QImage ours = scaledInThisThread(picture, c.to);
        ASSERT_EQ(ours.size(), c.to);
        EXPECT_EQ(ours.format(), QImage::Format_RGB32);
        EXPECT_LE(largestDifference(ours, picture.scaled(c.to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                  c.tolerance);
    }
}

TEST(ThreadScaling, PicturesWithAlphaOrAPaletteComeBackAsQtGivesThem)
{
    QImage alpha(1000, 500, QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, y, (x / 10) % 2 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 255, 0));
    QImage palette(1000, 500, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 40, 40)});
    for (int y = 0; y < palette.height(); ++y)
        for (int x = 0; x < palette.width(); ++x)
            palette.setPixel(x, y, (x / 20 + y / 20) % 3);
    for (const QImage& picture : {alpha, palette}) {
        SCOPED_TRACE(int(picture.format()));
        const QImage ours = scaledInThisThread(picture, {50, 25});
        const QImage qts = picture.scaled(50, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_EQ(ours.format(), qts.format());
        EXPECT_LE(largestDifference(ours, qts), 1);
    }
}

// Takes every thread of Qt's global pool until release(); each notes whether it was released
// or gave up waiting, which only a caller that waits on the pool would make it do.
class GlobalPoolTaken {
public:
    GlobalPoolTaken()
    {
        QThreadPool& global = *QThreadPool::globalInstance();
        m_threads = global.maxThreadCount();
        for (int i = 0; i < m_threads; ++i) {
            global.start([this] {
                ++m_started;
                if (!m_release.tryAcquire(1, GiveUpMs))
                    ++m_gaveUp;
            });
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_started.load() == m_threads; }));
    }
    // True when every thread was still taken until now.
    bool release()
    {
        m_release.release(m_threads);
        QThreadPool::globalInstance()->waitForDone();
        return m_gaveUp.load() == 0;
    }

private:
    static constexpr int GiveUpMs = 20000;
    int m_threads = 0;
    QSemaphore m_release;
    std::atomic<int> m_started = 0;
    std::atomic<int> m_gaveUp = 0;
};

TEST(ThreadScaling, LargePicturesDecodeAndScaleWithoutQtsGlobalPool)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* format;
        QSize size;
        bool progressive;
        QSize cell;
    };
    // The progressive one is drawn at an eighth, from its DC scans, and is large enough that its
    // picture at 1/8 is past Qt's threshold.
    for (const Case& c : {Case{"jpeg", "jpeg", {2000, 1500}, false, {300, 200}},
                          Case{"bmp", "bmp", {2000, 1500}, false, {133, 120}},
                          Case{"progressive jpeg at an eighth", "jpeg", {3600, 2700}, true, {300, 200}}}) {
        SCOPED_TRACE(c.name);
        const QImage picture = detailed(c.size);
        const QString path = dir.filePath(QStringLiteral("picture.") + QLatin1String(c.format));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encoded(picture, c.format, c.progressive));
        file.close();
        const Picture loaded = Picture::load(path);

        GlobalPoolTaken taken;
        const QImage cell = loaded.renderPicture(c.cell);
        const QImage scaled = scaledInThisThread(picture, c.cell);
        EXPECT_TRUE(taken.release()) << "the decode waited for a thread of the global pool";
        ASSERT_EQ(cell.size(), c.cell);
        EXPECT_EQ(scaled.size(), c.cell);

        // What Qt's reader makes of the same file at the same size, within rounding.
        QImageReader reader(path);
        reader.setScaledSize(c.cell);
        EXPECT_LE(largestDifference(cell, reader.read()), 1);
    }
}

} // namespace
} // namespace vk
