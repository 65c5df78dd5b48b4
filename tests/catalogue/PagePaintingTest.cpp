// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/ColourValue.h"
#include "tests/support/FakeServices.h"
#include "tests/catalogue/CellChecks.h"
#include "tests/support/PictureFolder.h"
#include "core/ThumbGrid.h"

#include <QFile>
#include <QImage>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vk {
namespace {

using test::blank;
using test::colourOf;
using test::emptyCell;
using test::filledWith;
using test::nameOf;
using test::near;

// A shown control on a folder of `pictures` coloured JPEGs (picture i in colourOf(i)) and
// `others` files that are not pictures, which take catalogue room but no entry.
class PagePainting : public ::testing::Test {
protected:
    void open(int pictures, int others = 0)
    {
        for (int i = 1; i <= pictures; ++i)
            folder.addJpeg(nameOf(i), colourOf(i), {8, 8});
        for (int i = 1; i <= others; ++i)
            folder.addFile(QStringLiteral("note%1.txt").arg(i), "text");
        control.InitProperties();
        control.show();
        control.setPath(folder.path());
    }
    void showPage(qint32 page) { control.behaviours().navigator().ShowPage(page); }
    PictureBox* cell(int k) { return control.behaviours().parts.picThumbNail[size_t(k)]; }
    QString panel1() { return control.behaviours().parts.StatusBar1->panelText(1); }

    test::FakeServices fakes;
    test::PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

struct PaintCase {
    const char* name;
    int pictures;
    int others;
    qint32 page;
    int firstIndex;   // catalogue index in cell 1
    int paintedCells; // cells 1 to this show pictures, the rest are empty
};

void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

class PagePaintingCases : public PagePainting, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PagePaintingCases, CellsShowTheirIndicesFromFirstThumbAndTheRestAreEmpty)
{
    const PaintCase& k = GetParam();
    open(k.pictures, k.others);
    // Every cell holds something from page 1 first, so the empty ones prove the clearing.
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        QImage black(2, 2, QImage::Format_RGB32);
        black.fill(Qt::black);
        cell(i)->PaintPicture(black, 0, 0, cell(i)->ScaleWidth(), cell(i)->ScaleHeight());
        cell(i)->setTag(QStringLiteral("stale"));
        cell(i)->setToolTipText(QStringLiteral("stale"));
    }
    showPage(k.page);

    for (int i = 1; i <= ThumbsPerPage; ++i) {
        SCOPED_TRACE(::testing::Message() << "cell " << i);
        if (i <= k.paintedCells) {
            const int index = k.firstIndex + i - 1;
            EXPECT_EQ(cell(i)->Tag(), QString::number(index));
            EXPECT_EQ(cell(i)->ToolTipText(), nameOf(index));
            EXPECT_TRUE(filledWith(cell(i), colourOf(index)));
        } else {
            EXPECT_TRUE(emptyCell(cell(i)));
        }
    }
    // A page that runs out of pictures keeps the last file's progress text.
    const QString expected = k.paintedCells == ThumbsPerPage
                                 ? QStringLiteral("Painting Page Complete...")
                                 : QStringLiteral("Painting File...") + nameOf(k.firstIndex + k.paintedCells - 1);
    EXPECT_EQ(panel1(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PagePainting, PagePaintingCases,
    ::testing::Values(PaintCase {"FullFirstPage", 25, 0, 1, 1, 25},
                      // Pages after the first begin at (page - 1) x 25: picture 25 shows twice.
                      PaintCase {"SecondPageOfTwentyFive", 25, 0, 2, 25, 1},
                      PaintCase {"LastPageOfSix", 30, 0, 2, 25, 6},
                      PaintCase {"ThirdPage", 60, 0, 3, 50, 11},
                      PaintCase {"FullSecondPage", 49, 0, 2, 25, 25},
                      // Only pictures: the page runs past the catalogue's end.
                      PaintCase {"OnlyPicturesShortPage", 6, 0, 1, 1, 6},
                      // Non-picture files leave empty entries after the pictures.
                      PaintCase {"EmptyEntriesEndThePage", 6, 3, 1, 1, 6}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

TEST_F(PagePainting, PagesOutsideTheCatalogueAreEmptyAndLeaveProgressAlone)
{
    open(30);
    showPage(2);
    const QString progress = panel1();
    ASSERT_EQ(progress, QStringLiteral("Painting File...") + nameOf(30));
    for (qint32 page : {0, 99, -1, 2000}) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        showPage(2); // cells 1 to 6 painted again
        ASSERT_FALSE(blank(cell(1)));
        showPage(page);
        for (int i = 1; i <= ThumbsPerPage; ++i)
            EXPECT_TRUE(emptyCell(cell(i))) << "cell " << i;
        EXPECT_EQ(panel1(), progress);
    }
}

// A chain of nested folders made and removed through open folders, so that its full path may
// be longer than the system lets any single call name.
class DeepFolder {
public:
    explicit DeepFolder(const QString& base) : m_path(base)
    {
        m_levels.push_back(::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    ~DeepFolder()
    {
        for (const QByteArray& name : m_files)
            ::unlinkat(m_levels.back(), name.constData(), 0);
        for (size_t i = m_levels.size() - 1; i > 0; --i) {
            ::close(m_levels[i]);
            ::unlinkat(m_levels[i - 1], m_segment.constData(), AT_REMOVEDIR);
        }
        ::close(m_levels.front());
    }
    // Goes one folder deeper.
    bool descend()
    {
        if (::mkdirat(m_levels.back(), m_segment.constData(), 0755) != 0)
            return false;
        m_levels.push_back(::openat(m_levels.back(), m_segment.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        m_path += QLatin1Char('/') + QLatin1String(m_segment);
        return m_levels.back() >= 0;
    }
    bool addFile(const QByteArray& name, const QByteArray& content)
    {
        const int fd = ::openat(m_levels.back(), name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        m_files.append(name);
        const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        ::close(fd);
        return written;
    }
    const QString& path() const { return m_path; }

private:
    const QByteArray m_segment = QByteArray(200, 'd');
    QString m_path;
    std::vector<int> m_levels;
    QList<QByteArray> m_files;
};

TEST(PagePaintingFiles, PictureWhoseFullPathPassesTheSystemLimitIsPainted)
{
    test::FakeServices fakes;
    test::PictureFolder base;
    DeepFolder deep(base.path());
    // The folder's own path stays just within the limit; the picture's full path passes it.
    while (deep.path().size() + 201 < PATH_MAX - 1)
        ASSERT_TRUE(deep.descend());
    const QByteArray name = QByteArray(246, 'p') + ".jpg";
    ASSERT_GT(deep.path().size() + 1 + name.size(), PATH_MAX);
    ASSERT_TRUE(deep.addFile(name, test::PictureFolder::jpegBytes(Qt::blue)));

    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    c.show();
    c.setPath(deep.path());
    ASSERT_EQ(c.Count().toInt(), 1);
    EXPECT_TRUE(filledWith(c.behaviours().parts.picThumbNail[1], Qt::blue));

    // One level more and the folder itself cannot be named: that is what the error says.
    ASSERT_TRUE(deep.descend());
    try {
        c.setPath(deep.path());
        ADD_FAILURE() << "a folder beyond the path limit opened";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.number(), AutomationError::BadFileName);
        EXPECT_TRUE(error.description().contains(QStringLiteral("too long"))) << error.what();
    }
}

TEST(PagePaintingFiles, UnloadablePictureLeavesItsCellEmptyButTagged)
{
    // Sorted by name: a good picture on each side of the bad one.
    const QString bad = QStringLiteral("pic0003.jpg");
    struct Fault {
        const char* what;
        QByteArray content;
        bool removeAfterScan;
    };
    const Fault faults[] = {
        {"empty file", QByteArray(), false},
        {"not a picture", QByteArray("this is not a JPEG file at all"), false},
        {"a GIF header and nothing else", QByteArray("GIF89a"), false},
        {"removed after the scan", test::PictureFolder::jpegBytes(Qt::red), true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        test::FakeServices fakes;
        test::PictureFolder folder;
        folder.addJpeg(QStringLiteral("pic0001.jpg"), Qt::red, {8, 8});
        folder.addBmp(QStringLiteral("pic0002.bmp"), Qt::green, {8, 8});
        folder.addFile(bad, fault.content);
        folder.addGif(QStringLiteral("pic0004.gif")); // blue
        folder.addJpeg(QStringLiteral("pic0005.jpg"), Qt::yellow, {8, 8});
        ctlThumbViewA c{fakes.services()};
        c.InitProperties();
        c.show();
        c.setPath(folder.path());
        const ConstituentParts& p = c.behaviours().parts;
        ASSERT_EQ(c.behaviours().state.TotalPictures, 5);
        if (fault.removeAfterScan) {
            ASSERT_TRUE(QFile::remove(folder.filePath(bad)));
            qint32 page = 1;
            c.behaviours().navigator().ShowPage(page);
        }

        EXPECT_TRUE(filledWith(p.picThumbNail[1], Qt::red));
        EXPECT_TRUE(filledWith(p.picThumbNail[2], Qt::green));
        EXPECT_TRUE(blank(p.picThumbNail[3]));
        EXPECT_EQ(p.picThumbNail[3]->Tag(), QStringLiteral("3"));
        EXPECT_EQ(p.picThumbNail[3]->ToolTipText(), bad);
        EXPECT_TRUE(filledWith(p.picThumbNail[4], Qt::blue));
        EXPECT_TRUE(filledWith(p.picThumbNail[5], Qt::yellow));
        EXPECT_EQ(p.picThumbNail[5]->Tag(), QStringLiteral("5"));
        EXPECT_TRUE(emptyCell(p.picThumbNail[6]));
        EXPECT_EQ(p.StatusBar1->panelText(1), QStringLiteral("Painting File...pic0005.jpg"));
    }
}

TEST_F(PagePainting, PicturesAreStretchedOverTheWholeCell)
{
    // A very wide and a very tall picture, each in two colours split along its long side:
    // stretched, each half covers its half of the cell.
    const QSize sizes[] = {{400, 4}, {4, 400}};
    int i = 0;
    for (const QSize& size : sizes) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const bool wide = size.width() > size.height();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if ((wide ? x : y) >= (wide ? size.width() : size.height()) / 2)
                    image.setPixel(x, y, qRgb(255, 255, 0));
        ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("shape%1.bmp").arg(++i)), "BMP"));
    }
    open(0);
    const struct {
        int cell;
        bool wide;
    } cells[] = {{1, true}, {2, false}};
    for (const auto& k : cells) {
        SCOPED_TRACE(::testing::Message() << "cell " << k.cell);
        const QImage& s = cell(k.cell)->surface();
        const int w = s.width(), h = s.height();
        // The first half is blue, the second yellow, at both ends of the short side.
        const QPoint first[] = {{0, 0}, k.wide ? QPoint(0, h - 1) : QPoint(w - 1, 0)};
        const QPoint second[] = {{w - 1, h - 1}, k.wide ? QPoint(w - 1, 0) : QPoint(0, h - 1)};
        for (const QPoint& at : first)
            EXPECT_TRUE(near(s.pixel(at), Qt::blue)) << at.x() << "," << at.y();
        for (const QPoint& at : second)
            EXPECT_TRUE(near(s.pixel(at), Qt::yellow)) << at.x() << "," << at.y();
    }
}

} // namespace
} // namespace vk
