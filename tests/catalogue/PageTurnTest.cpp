// SPDX-License-Identifier: MIT
// Turning pages: what was made before is found again, what changed is made anew, the pages
// around the shown one are made while the user dwells, and superseded pages cost nothing.
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "core/SharedOperations.h"
#include "control/ctlThumbViewA.h"
#include "platform/PictureDecodePool.h"
#include "platform/SharedThumbnailStore.h"
#include "tests/catalogue/CellChecks.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeldWorkers.h"
#include "tests/support/PictureFolder.h"
#include "core/ThumbGrid.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace vk {
namespace {

using test::colourOf;
using test::filledWith;
using test::nameOf;

class PageTurning : public ::testing::Test {
protected:
    // A shown control on `pictures` coloured JPEGs (picture i in colourOf(i)); page 1 is painted.
    void open(int pictures, bool lookAhead = false, qint64 cacheBytes = ThumbnailSettings{}.memoryCacheBytes,
              qint64 budgetBytes = ThumbnailSettings{}.decodeBudgetBytes)
    {
        for (int i = 1; i <= pictures; ++i)
            folder.addJpeg(nameOf(i), colourOf(i), {8, 8});
        m_pictures = pictures;
        Services services = fakes.services();
        services.thumbnails.lookAhead = lookAhead;
        services.thumbnails.memoryCacheBytes = cacheBytes;
        services.thumbnails.decodeBudgetBytes = budgetBytes;
        control = std::make_unique<ctlThumbViewA>(services);
        control->InitProperties();
        control->show();
        control->setPath(folder.path());
    }
    PictureDecodePool& pool() { return control->behaviours().services.decodePool(); }
    quint64 decoded() { return pool().decodedCount(); }
    void showPage(qint32 page) { control->behaviours().navigator().ShowPage(page); }
    PictureBox* cell(int k) { return control->behaviours().parts.picThumbNail[size_t(k)]; }
    // The user does nothing until all the work in the background is done.
    void dwell()
    {
        QCoreApplication::processEvents();
        pool().waitForBackground();
        QCoreApplication::processEvents();
    }
    ::testing::AssertionResult showsPage(qint32 page)
    {
        const qint64 first = firstThumbOfPage(page);
        for (int k = 1; k <= ThumbsPerPage && first + k - 1 <= m_pictures; ++k) {
            const int index = int(first) + k - 1;
            if (cell(k)->Tag() != QString::number(index))
                return ::testing::AssertionFailure() << "cell " << k << " has tag " << cell(k)->Tag().toStdString();
            if (const auto filled = filledWith(cell(k), colourOf(index)); !filled)
                return ::testing::AssertionFailure() << "cell " << k << ": " << filled.message();
        }
        return ::testing::AssertionSuccess();
    }

    test::FakeServices fakes;
    test::PictureFolder folder;
    std::unique_ptr<ctlThumbViewA> control;

private:
    int m_pictures = 0;
};

TEST_F(PageTurning, APageSeenBeforeRepaintsFromMemoryUnlessThereIsNone)
{
    struct Case {
        const char* name;
        qint64 cacheBytes;
        bool revisitDecodes;
    };
    for (const Case& c : {Case{"default cache", ThumbnailSettings{}.memoryCacheBytes, false}, Case{"no cache", 0, true}}) {
        SCOPED_TRACE(c.name);
        control.reset();
        open(60, false, c.cacheBytes);
        ASSERT_EQ(decoded(), quint64(ThumbsPerPage));
        showPage(3);
        const quint64 seen = decoded();
        ASSERT_GT(seen, quint64(ThumbsPerPage));
        for (const qint32 page : {1, 3}) {
            showPage(page);
            EXPECT_TRUE(showsPage(page)) << "page " << page;
        }
        EXPECT_EQ(decoded() > seen, c.revisitDecodes);
    }
}

TEST_F(PageTurning, APagePaintsWholeWhateverTheDecodeBudget)
{
    struct Case {
        const char* name;
        qint64 budgetBytes;
        bool oneAtATime;
    };
    for (const Case& c : {Case{"default", ThumbnailSettings{}.decodeBudgetBytes, false}, Case{"a few bytes", 16, true},
                          Case{"none", 0, true}, Case{"negative", -1, true}}) {
        SCOPED_TRACE(c.name);
        control.reset();
        open(30, false, ThumbnailSettings{}.memoryCacheBytes, c.budgetBytes);
        EXPECT_TRUE(showsPage(1));
        showPage(2);
        EXPECT_TRUE(showsPage(2));
        EXPECT_EQ(decoded(), quint64(30));
        EXPECT_GE(pool().budgetBytes(), 1);
        EXPECT_LE(pool().budgetBytes(), qMax<qint64>(c.budgetBytes, 1));
        // Every decode reserves more than such a budget, so none ran beside another.
        if (c.oneAtATime) {
            EXPECT_EQ(pool().peakReservedBytes(), pool().budgetBytes());
        }
    }
}

// However the user asks for a page already made, through the go-to box or the navigator's
// buttons, it comes from memory: nothing is decoded again.
TEST_F(PageTurning, APageSeenBeforeIsDecodedByNoRouteAgain)
{
    enum Route { GoToBox, NextButton, PreviousButton };
    const struct {
        const char* name;
        Route route;
        qint32 from;
        qint32 to;
    } routes[] = {{"go-to box back", GoToBox, 4, 2},
                  {"go-to box on", GoToBox, 2, 4},
                  {"next button", NextButton, 2, 3},
                  {"previous button", PreviousButton, 4, 3}};
    for (const bool lookAhead : {false, true}) {
        control.reset();
        open(120, lookAhead);
        for (const qint32 page : {2, 3, 4})
            showPage(page);
        dwell();
        ConstituentParts& parts = control->behaviours().parts;
        for (const auto& r : routes) {
            SCOPED_TRACE(std::string(r.name) + (lookAhead ? ", look-ahead on" : ", look-ahead off"));
            showPage(r.from);
            dwell();
            const quint64 before = decoded();
            if (r.route == GoToBox) {
                parts.txtGoToPage->setFocus(Qt::OtherFocusReason);
                parts.txtGoToPage->setText(QString::number(r.to));
                QTest::keyClick(parts.txtGoToPage, Qt::Key_Return);
            } else {
                QTest::mouseClick(parts.cmdPageNavigator[r.route == NextButton ? NextPage : PreviousPage], Qt::LeftButton);
            }
            EXPECT_EQ(control->behaviours().state.CurrentPage, r.to);
            EXPECT_TRUE(showsPage(r.to));
            EXPECT_EQ(decoded(), before);
        }
    }
}

// JPEG bytes padded to one length, so a file can be replaced by another of the same size.
QByteArray paddedJpeg(const QColor& colour)
{
    QByteArray bytes = test::PictureFolder::jpegBytes(colour, {8, 8});
    bytes.append(QByteArray(4096 - bytes.size(), '\0'));
    return bytes;
}

bool setModified(const QString& path, const struct timespec& when)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, when};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

TEST_F(PageTurning, AFileChangedBetweenVisitsShowsItsNewPicture)
{
    enum Change { RewrittenInPlace, ReplacedBySameSizeAndTime, RewrittenWithSizeAndTimeKept };
    const struct {
        const char* name;
        Change change;
    } cases[] = {{"rewritten in place", RewrittenInPlace},
                 {"replaced by a file of the same size and time", ReplacedBySameSizeAndTime},
                 {"rewritten with its size and time put back", RewrittenWithSizeAndTimeKept}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control.reset();
        test::PictureFolder own;
        const QString path = own.addFile(nameOf(1), paddedJpeg(Qt::red));
        own.addJpeg(nameOf(2), Qt::green, {8, 8});
        control = std::make_unique<ctlThumbViewA>(fakes.services());
        control->InitProperties();
        control->show();
        control->setPath(own.path());
        ASSERT_TRUE(filledWith(cell(1), Qt::red));

        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        if (c.change == ReplacedBySameSizeAndTime) {
            const QString other = own.addFile(QStringLiteral("other.tmp"), paddedJpeg(Qt::blue));
            ASSERT_TRUE(setModified(other, before.st_mtim));
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_EQ(file.write(paddedJpeg(Qt::blue)), 4096);
            file.close();
            if (c.change == RewrittenWithSizeAndTimeKept) {
                ASSERT_TRUE(setModified(path, before.st_mtim));
            }
        }
        showPage(2);
        showPage(1);
        EXPECT_TRUE(filledWith(cell(1), Qt::blue));
        EXPECT_TRUE(filledWith(cell(2), Qt::green));
    }
}

TEST_F(PageTurning, WhileTheUserDwellsTheNextAndPreviousPagesAreMadeAndNoFurther)
{
    open(150, true);
    showPage(3);
    dwell();
    const quint64 made = decoded();
    for (const qint32 page : {4, 2}) {
        showPage(page);
        EXPECT_TRUE(showsPage(page)) << "page " << page;
        EXPECT_EQ(decoded(), made) << "page " << page << " was not ready";
    }
    showPage(6);
    EXPECT_TRUE(showsPage(6));
    EXPECT_GT(decoded(), made);
}

TEST_F(PageTurning, TurningElsewhereDropsWhatWasToBeMadeAheadAndMakesTheNewNeighbours)
{
    open(200, true);
    ASSERT_EQ(decoded(), quint64(ThumbsPerPage));
    // No moment of rest after page 1: its neighbour is never made.
    showPage(5);
    pool().waitForBackground();
    EXPECT_EQ(decoded(), quint64(2 * ThumbsPerPage));
    dwell();
    EXPECT_EQ(decoded(), quint64(4 * ThumbsPerPage)) << "pages 4 and 6";
}

// Sees the pictures decoded in the background and, while closed, holds each such decode back
// until it is opened, as slow pictures would.
class BackgroundDecodes {
public:
    explicit BackgroundDecodes(PictureDecodePool& pool, bool closed = false) : m_pool(pool), m_closed(closed)
    {
        pool.setBeforeDecode([this](const PictureDecodePool::Request& request, PictureDecodePool::Priority priority) {
            if (priority != PictureDecodePool::Priority::Background)
                return;
            std::unique_lock lock(m_mutex);
            ++m_waiting;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_closed; });
            --m_waiting;
            m_names.append(QFileInfo(request.path).fileName());
        });
    }
    ~BackgroundDecodes()
    {
        open();
        m_pool.waitForBackground();
        m_pool.setBeforeDecode({});
    }
    // True once `count` decodes wait, within a few seconds.
    bool waitUntilHeld(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_waiting >= count; });
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_closed = false;
        m_changed.notify_all();
    }
    // The names of the pictures decoded so far, in name order.
    std::string names()
    {
        std::lock_guard lock(m_mutex);
        QStringList sorted = m_names;
        sorted.sort();
        return sorted.join(QLatin1Char(' ')).toStdString();
    }
    int count()
    {
        std::lock_guard lock(m_mutex);
        return int(m_names.size());
    }

private:
    PictureDecodePool& m_pool;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    int m_waiting = 0;
    QStringList m_names;
};

std::string namesOf(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names.append(nameOf(i));
    names.sort();
    return names.join(QLatin1Char(' ')).toStdString();
}

// Nothing past the last page is made ahead: on the last page only the page before it, and
// once the totals are cleared (the catalogue stays), nothing after the page shown.
TEST_F(PageTurning, OnTheLastPageOnlyThePageBeforeIsMadeAhead)
{
    open(110, true); // five pages, the last holding pictures 100 to 110
    BackgroundDecodes decodes(pool());
    showPage(5);
    dwell();
    EXPECT_EQ(decodes.names(), namesOf(75, 99)) << "page 4";

    control->Clear();
    showPage(1); // made before; page 2 never was
    dwell();
    EXPECT_EQ(decodes.names(), namesOf(75, 99)) << "nothing after page 1, which is past the last";
    showPage(2);
    EXPECT_TRUE(showsPage(2));
}

// The user turns on while the pages around the one shown are being made: the decodes under way
// finish, what is still queued of them is dropped, not made.
TEST_F(PageTurning, ATurnDropsWhatIsQueuedAheadForThePageLeft)
{
    open(250, true);
    showPage(3);
    BackgroundDecodes decodes(pool(), true);
    QCoreApplication::processEvents(); // the user rests: pages 4 and 2 are asked for
    const int ahead = 2 * ThumbsPerPage;
    const int running = qMin(PictureDecodePool::defaultThreadCount(), ahead);
    if (running == ahead)
        GTEST_SKIP() << "as many threads as pictures ahead: nothing waits in the queue";
    ASSERT_TRUE(decodes.waitUntilHeld(running));
    showPage(8);
    EXPECT_TRUE(showsPage(8)) << "the page asked for is not held up";
    decodes.open();
    pool().waitForBackground();
    EXPECT_EQ(decodes.count(), running) << "only the decodes that had begun";
}

TEST_F(PageTurning, APageSupersededBeforeItIsPaintedIsNeverDecoded)
{
    open(100);
    QList<qint32> selected;
    QObject::connect(control.get(), &ctlThumbViewA::OnPageSelection, control.get(),
                     [&selected](qint32& page) { selected.append(page); });
    cell(1)->setFocus();
    // A press waiting in the queue, as a held key's next one does while a page is painted.
    QCoreApplication::postEvent(cell(1), new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
    control->behaviours().NavigatorClick(NextPage);

    EXPECT_EQ(selected, (QList<qint32>{2, 3})) << "every request is reported";
    EXPECT_EQ(control->behaviours().state.CurrentPage, 3);
    EXPECT_TRUE(showsPage(3));
    EXPECT_EQ(decoded(), quint64(2 * ThumbsPerPage)) << "pages 1 and 3 only";
}

// A page asked for while the page before it waits for its thumbnails: the new request is served
// inside the first's paint, is shown whole, the first's thumbnails not begun are never made, and
// the first call, ending last, leaves the state the second left.
TEST_F(PageTurning, APageAskedForWhileOneWaitsForItsThumbnailsSupersedesIt)
{
    enum Ask { PageDownKey, NextButton };
    const struct {
        const char* name;
        Ask ask;
    } cases[] = {{"Page Down on a cell", PageDownKey}, {"the next-page button clicked", NextButton}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control.reset();
        open(100);
        cell(1)->setFocus();
        ConstituentParts& parts = control->behaviours().parts;
        QStringList events;
        QObject::connect(control.get(), &ctlThumbViewA::OnPageSelection, control.get(),
                         [&events](qint32& page) { events.append(QStringLiteral("select %1").arg(page)); });
        const quint64 before = decoded();
        test::HeldWorkers held(control->behaviours().services.workers());
        // Page 3's cells are cleared and its thumbnails queued behind the held workers: the user
        // asks for the next page, then the workers go on.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, control.get(), [&] {
            if (control->behaviours().state.CurrentPage != 3 || !cell(1)->Tag().isEmpty())
                return;
            poll.stop();
            events.append(QStringLiteral("asked"));
            if (c.ask == PageDownKey)
                QTest::keyClick(cell(1), Qt::Key_PageDown);
            else
                QTest::mouseClick(parts.cmdPageNavigator[1], Qt::LeftButton);
            events.append(QStringLiteral("served"));
        });
        poll.start(1);
        // Page 4 asked for and page 3's queue dropped, before page 4's cells are painted.
        QTimer release;
        QObject::connect(&release, &QTimer::timeout, control.get(), [&] {
            if (control->behaviours().state.CurrentPage == 4)
                held.release();
        });
        release.start(1);
        showPage(3);
        events.append(QStringLiteral("returned"));

        EXPECT_EQ(events.join(QStringLiteral(", ")).toStdString(), "select 3, asked, select 4, served, returned");
        EXPECT_EQ(control->behaviours().state.CurrentPage, 4);
        EXPECT_TRUE(showsPage(4));
        EXPECT_EQ(decoded(), before + ThumbsPerPage) << "page 4 only";
        EXPECT_EQ(parts.txtGoToPage->Text(), QStringLiteral("4"));
        EXPECT_TRUE(parts.StatusBar1->panelText(3).contains(QLatin1String("Page : 4 of 5")));
        EXPECT_EQ(parts.StatusBar1->panelText(1), QStringLiteral("Painting Page Complete..."));
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(PageTurning, ASlowPageShowsItsCellsOnScreenBeforeItEnds)
{
    // Pictures that take a while to decode, so the painter waits for them.
    const QImage busy = test::PictureFolder::noisyImage(QSize(1600, 1200));
    for (int i = 1; i <= 50; ++i)
        ASSERT_TRUE(busy.save(folder.filePath(nameOf(i)), "JPEG", 95));
    control = std::make_unique<ctlThumbViewA>(fakes.services());
    control->InitProperties();
    control->show();
    control->setPath(folder.path());

    PaintCounter first, last;
    cell(1)->installEventFilter(&first);
    cell(ThumbsPerPage)->installEventFilter(&last);
    showPage(3);
    // Painted on screen inside the call, not left for the event loop afterwards.
    EXPECT_GT(first.paints, 0);
    EXPECT_GT(last.paints, 0);
}

// Controls that share a thumbnail store in a folder of the test's own.
class SharedStore : public PageTurning {
protected:
    std::unique_ptr<ctlThumbViewA> controlOn(const QString& path, bool embeddedThumbnails = true)
    {
        Services services = fakes.services();
        services.thumbnails.embeddedThumbnails = embeddedThumbnails;
        services.thumbnails.sharedStore = true;
        services.thumbnails.sharedStoreFolder = store.path();
        services.thumbnails.lookAhead = false;
        auto c = std::make_unique<ctlThumbViewA>(services);
        c->InitProperties();
        c->show();
        c->setPath(path);
        c->behaviours().services.decodePool().waitForBackground(); // the store's writes
        return c;
    }
    QStringList stored() const
    {
        return QDir(store.filePath(QStringLiteral("large"))).entryList({QStringLiteral("*.png")}, QDir::Files);
    }
    QTemporaryDir store;
};

TEST_F(SharedStore, ASecondControlPaintsFromTheStoreWhatTheFirstMade)
{
    // Larger than a stored thumbnail, so that one is worth making.
    for (int i = 1; i <= 3; ++i)
        folder.addJpeg(nameOf(i), colourOf(i), {640, 480});
    control = controlOn(folder.path());
    EXPECT_EQ(decoded(), 3u);
    ASSERT_EQ(stored().size(), 3);

    control = controlOn(folder.path());
    EXPECT_EQ(decoded(), 0u) << "every cell from the store";
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(filledWith(cell(i), colourOf(i))) << "cell " << i;
}

// The store knows a file by its name from the root. A Path relative to the current folder,
// however it is written, finds and makes the same entries as the folder's absolute Path.
TEST_F(SharedStore, ARelativePathUsesTheEntriesOfTheAbsoluteOne)
{
    for (int i = 1; i <= 3; ++i)
        folder.addJpeg(nameOf(i), colourOf(i), {640, 480});
    const QDir parent = QFileInfo(folder.path()).dir();
    const QString name = QFileInfo(folder.path()).fileName();
    QStringList expected;
    for (int i = 1; i <= 3; ++i) {
        const QByteArray uri = SharedThumbnailStore::uriFor(QFile::encodeName(QDir::cleanPath(folder.filePath(nameOf(i)))));
        expected.append(QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png"));
    }
    expected.sort();
    struct CurrentFolder {
        QString before = QDir::currentPath();
        ~CurrentFolder() { QDir::setCurrent(before); }
    } restore;
    ASSERT_TRUE(QDir::setCurrent(parent.path()));

    const QString forms[] = {name, QStringLiteral("./") + name, name + QStringLiteral("/"),
                             name + QStringLiteral("/../") + name, QStringLiteral(".//") + name};
    for (const QString& relative : forms) {
        SCOPED_TRACE(relative.toStdString());
        QDir(store.path()).removeRecursively();
        control = controlOn(relative);
        EXPECT_EQ(decoded(), 3u);
        EXPECT_EQ(stored(), expected) << "written under the names from the root";
        control = controlOn(folder.path());
        EXPECT_EQ(decoded(), 0u) << "the absolute Path reads what the relative one wrote";
        control = controlOn(relative);
        EXPECT_EQ(decoded(), 0u) << "and the relative one reads it back";
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(filledWith(cell(i), colourOf(i))) << "cell " << i;
    }
}

// Camera photos whose stored thumbnail (in another colour than the photo) covers the cell: the
// cells come from those thumbnails without a decode or a write to the store, and the picture the
// host is handed draws small from it too; switched off, everything is decoded from the photos.
TEST_F(SharedStore, CameraThumbnailsPaintTheCellsUnlessSwitchedOff)
{
    const auto solid = [](QSize size, const QColor& colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    for (int i = 1; i <= 3; ++i)
        folder.addFile(nameOf(i), test::cameraJpeg(solid({640, 480}, colourOf(i)), solid({160, 120}, colourOf(i + 1))));
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "switched off");
        control = controlOn(folder.path(), allowed);
        EXPECT_EQ(decoded(), allowed ? 0u : 3u);
        EXPECT_EQ(pool().embeddedThumbnailCount(), allowed ? 3u : 0u);
        EXPECT_EQ(stored().size(), allowed ? 0 : 3);
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(filledWith(cell(i), colourOf(allowed ? i + 1 : i))) << "cell " << i;

        std::optional<QImage> handed;
        QObject::connect(control.get(), &ctlThumbViewA::SelectedThumbNailImage, control.get(),
                         [&](Picture& picture) { handed = picture.render(cell(2)->surfacePixels()); });
        control->activateWindow();
        cell(2)->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(handed.has_value()) << "no picture handed to the host";
        EXPECT_TRUE(test::near(handed->pixel(handed->width() / 2, handed->height() / 2), colourOf(allowed ? 3 : 2)));
        QDir(store.path()).removeRecursively();
    }
}

TEST_F(SharedStore, AThumbnailOfAnOlderVersionIsIgnoredAndRewritten)
{
    const QString path = folder.addJpeg(nameOf(1), Qt::red, {640, 480});
    control = controlOn(folder.path());
    ASSERT_EQ(stored().size(), 1);
    const QString thumbnail = store.filePath(QStringLiteral("large/") + stored().first());

    // The same name, new content and a modification time a minute later.
    QFile::remove(path);
    folder.addJpeg(nameOf(1), Qt::blue, {640, 480});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    const struct timespec later {st.st_mtim.tv_sec + 60, 0};
    ASSERT_TRUE(setModified(path, later));

    control = controlOn(folder.path());
    EXPECT_EQ(decoded(), 1u);
    EXPECT_TRUE(filledWith(cell(1), Qt::blue));
    EXPECT_EQ(QImage(thumbnail).text(QStringLiteral("Thumb::MTime")), QString::number(later.tv_sec));
}

} // namespace
} // namespace vk
