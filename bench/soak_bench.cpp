// SPDX-License-Identifier: MIT
// A long session with one control in one process, to find what grows or stays behind: page
// turns over a folder of mixed real-sized pictures, rescans of the folder, focus moving between
// cells, the magnifier and the previews of the Files, Basket and Bookmarks lists, interleaved in
// rounds. The memory cache and the look-ahead are on, as by default; the shared thumbnail store
// is on too, in a temporary folder. Prints the resident memory after warm-up and at the end,
// and the process's open descriptors, threads and windows before the control was made and after
// it was destroyed.
//
//   soak_bench         a short session: a twentieth of the full one's counts
//   soak_bench --full  10,000 page turns, 100 rescans, 1,000 focus changes, 100 magnifier and
//                      100 preview openings
//
// Exits with status 1 when the resident memory grew more than 20 MB after warm-up, a descriptor,
// a thread or a window outlived the control, a message box appeared or a step did not do what it
// should. In a sanitizer build (-DVUEKIT07_SANITIZE=ON, scripts/run-soak.sh --sanitize)
// LeakSanitizer reports what was never freed when the program ends and then makes the status
// non-zero.
#include "bench/BenchSupport.h"
#include "bench/PageShown.h"
#include "bench/PhotoLike.h"
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "lists/Basket.h"
#include "platform/ListItems.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"
#include "platform/PictureDecodePool.h"
#include "platform/Services.h"
#include "resources/generator/GifWriter.h"
#include "thumbs/ThumbDrag.h"
#include "core/ThumbGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <dirent.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// How much of each the session does, spread evenly over its rounds.
struct SessionCounts {
    const char* name;
    int rounds;
    int pageTurns;
    int rescans;
    int focusChanges;
    int magnifiers;
    int previews;
};
constexpr SessionCounts FullSession {"full", 100, 10000, 100, 1000, 100, 100};
constexpr SessionCounts ShortSession {"short", 5, 500, 5, 50, 5, 5};

// The folder: copies of a few dozen distinct pictures, every file one of its own. One in ten of
// the distinct ones is a GIF, two are BMPs, two progressive JPEGs and five baseline JPEGs. 48
// pages of cells at 133 x 120 pixels take more than the memory cache's 64 MB, so it fills,
// evicts and is refilled from the shared store while pages turn.
constexpr int DistinctPictures = 40;
constexpr int FolderPages = 48;
constexpr QSize JpegSize(2560, 1920);
constexpr QSize BmpSize(1280, 960);
constexpr QSize GifSize(1200, 900);
constexpr int JpegQuality = 85;

// Turns that wait until the page shows every picture, and turns in bursts of this many that do
// not wait, as a user paging quickly does: the control drops the work of the pages it passed.
constexpr int BurstLength = 10;
constexpr int BurstEvery = 5; // one group of turns in this many is a burst
constexpr int BookmarkedCells = 10;
constexpr int WaitTimeoutMs = 60000;
constexpr int SettleMs = 500;
constexpr double GrowthLimitMb = 20;
constexpr int PoolThreadExitMs = 10000;
constexpr qint32 ComparedPage = 2;
constexpr int WarmUpPasses = 2;
const QString PoolThreadName = QStringLiteral("Thread (pooled)"); // what Qt names its pool threads

enum class Kind { BaselineJpeg, ProgressiveJpeg, Bmp, Gif };

Kind kindOf(int distinct)
{
    const int slot = distinct % 10;
    if (slot < 5)
        return Kind::BaselineJpeg;
    if (slot < 7)
        return Kind::ProgressiveJpeg;
    return slot < 9 ? Kind::Bmp : Kind::Gif;
}

const char* extensionOf(Kind kind)
{
    switch (kind) {
    case Kind::BaselineJpeg:
    case Kind::ProgressiveJpeg: return "jpg";
    case Kind::Bmp: return "bmp";
    case Kind::Gif: return "gif";
    }
    return "";
}

bool writeDistinct(const QString& path, int seed)
{
    switch (kindOf(seed)) {
    case Kind::BaselineJpeg: return vk::bench::writePhotoLike(path, "jpeg", JpegSize, seed, JpegQuality);
    case Kind::ProgressiveJpeg: return vk::bench::writePhotoLike(path, "jpeg", JpegSize, seed, JpegQuality, true);
    case Kind::Bmp: return vk::bench::writePhotoLike(path, "bmp", BmpSize, seed, -1);
    case Kind::Gif:
        return vk::GifWriter::save(vk::bench::photoLike(GifSize, seed).convertToFormat(QImage::Format_Indexed8),
                                   path);
    }
    return false;
}

struct Corpus {
    int files = 0;
    int perKind[4] = {};
    qint64 bytes = 0;
    double ms = -1;
};

const QString MakePicturesMode = QStringLiteral("--make-pictures");
constexpr int MakePicturesTimeoutMs = 300000;

QString distinctPath(const QString& poolFolder, int i)
{
    return poolFolder + QStringLiteral("/distinct%1.%2").arg(i).arg(QLatin1String(extensionOf(kindOf(i))));
}

// The child that writes the distinct pictures in `poolFolder`, on a thread pool of its own.
int runMakePictures(const QString& poolFolder)
{
    QThreadPool threads;
    QList<int> seeds;
    for (int i = 0; i < DistinctPictures; ++i)
        seeds.append(i);
    std::atomic<int> failed = 0;
    QtConcurrent::blockingMap(&threads, seeds, [&](int i) { failed += writeDistinct(distinctPath(poolFolder, i), i) ? 0 : 1; });
    return failed == 0 ? 0 : 1;
}

// The distinct pictures in `poolFolder`, made by a child, then FolderPages pages of copies of
// them in `folder`. Made here, the pictures' whole-size buffers would stay in the C library's
// pools of the threads that made them, which the control's resident figures would count.
// Once, though, this process frees a block of a whole photo's size, as a host that showed one
// does: from then on the C library serves blocks up to that size from its per-thread pools
// instead of mapping them, the harder case for what the decodes leave behind.
Corpus makeCorpus(const QString& poolFolder, const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    Corpus corpus;
    const std::optional<QByteArray> made = vk::bench::outputOf(
        QCoreApplication::applicationFilePath(), {MakePicturesMode, poolFolder}, MakePicturesTimeoutMs);
    if (!made)
        return corpus;
    {
        QImage shown(JpegSize, QImage::Format_RGB32);
        shown.fill(Qt::white);
    }
    QThreadPool threads;
    std::atomic<int> failed = 0;
    QList<int> copies;
    for (int i = 0; i < FolderPages * vk::ThumbsPerPage; ++i) {
        copies.append(i);
        const int distinct = i % DistinctPictures;
        ++corpus.perKind[int(kindOf(distinct))];
        corpus.bytes += QFileInfo(distinctPath(poolFolder, distinct)).size();
    }
    QtConcurrent::blockingMap(&threads, copies, [&](int i) {
        const int distinct = i % DistinctPictures;
        const QString name = QStringLiteral("pic%1.%2").arg(i, 4, 10, QLatin1Char('0')).arg(QLatin1String(extensionOf(kindOf(distinct))));
        failed += QFile::copy(distinctPath(poolFolder, distinct), folder + QLatin1Char('/') + name) ? 0 : 1;
    });
    corpus.files = int(QDir(folder).entryList(QDir::Files).size());
    if (failed == 0)
        corpus.ms = vk::bench::elapsedMs(timer);
    return corpus;
}

// The open descriptors of the process, each as "number -> what it leads to"; the descriptor
// that reads the list is left out.
QStringList openDescriptors()
{
    QStringList descriptors;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return descriptors;
    const int own = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        bool number = false;
        const int fd = name.toInt(&number);
        if (!number || fd == own)
            continue;
        char target[4096];
        const ssize_t length = readlink(("/proc/self/fd/" + name).constData(), target, sizeof target);
        descriptors.append(QString::fromLatin1(name) + QStringLiteral(" -> ")
                           + QFile::decodeName(QByteArray(target, length > 0 ? int(length) : 0)));
    }
    closedir(dir);
    return descriptors;
}

// The bytes the program holds allocated from the C library's heap, in kB, or -1 where that is not
// known: unlike the resident size it does not count memory freed but kept in the allocator's pools,
// so the two together tell data that grows from freed memory not given back.
qint64 heapInUseKb()
{
#if defined(__GLIBC__) && !defined(SOAK_ADDRESS_SANITIZER)
    const struct mallinfo2 info = mallinfo2();
    return qint64((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}

// The names of the process's threads, as the kernel keeps them.
QStringList threadNames()
{
    QStringList names;
    const QFileInfoList tasks = QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& task : tasks) {
        QFile comm(task.filePath() + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll().trimmed()));
    }
    return names;
}

struct ProcessFigures {
    QStringList descriptors;
    QStringList threads;
    qsizetype windows = 0;
};

// Brings the process to a state two moments can be compared in, then reads its figures: objects
// deleted later are gone and posted work is served, and Qt's global thread pool is emptied.
// That pool keeps a finished thread idle for its expiry (30 s) in case more work comes;
// waitForDone ends its threads, so both moments see it at none. The control's own pools end with
// the control; the C library's and Qt's threads made once per process were started by the
// priming control before the first figures.
ProcessFigures settledFigures()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vk::bench::runEventLoopFor(SettleMs / 3);
    }
    QThreadPool::globalInstance()->waitForDone();
    // Every pool is empty now. Qt's pool threads are detached, though: a pool that ended one has
    // seen its work finish, but the thread leaves the process a moment later (longer under the
    // sanitizer). So the figures wait a while for pool threads to be gone; one that stays was
    // never ended and is a leak.
    vk::bench::runEventLoopUntil([] { return !threadNames().contains(PoolThreadName); }, PoolThreadExitMs, 10);
    ProcessFigures figures;
    figures.descriptors = openDescriptors();
    figures.threads = threadNames();
    figures.windows = QApplication::topLevelWidgets().size();
    return figures;
}

// Answers every message box and records it: the session asks for nothing that should bring one.
class RecordingMessageBox : public vk::MessageBoxService {
public:
    QStringList shown;
    int show(const QString& prompt, int, const QString& title) override
    {
        shown.append(title + QStringLiteral(": ") + prompt);
        return vk::ResultOK;
    }
};

// Names each bookmark the user is asked to name.
class NamingInputBox : public vk::InputBoxService {
public:
    QString ask(const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("mark %1").arg(++m_asked);
    }

private:
    int m_asked = 0;
};

// One control and what is done to it; each step records what went wrong instead of stopping.
class Session {
public:
    Session(ctlThumbViewA& control, const QString& folder) : m_control(control), m_folder(folder) {}

    vk::ControlBehaviours& inside() { return m_control.behaviours(); }
    const QStringList& problems() const { return m_problems; }
    int focusChanges() const { return m_focusChanges; }
    int pageTurns() const { return m_pageTurns; }

    // Names the folder and waits for page 1.
    void open()
    {
        m_control.setPath(m_folder);
        waitForPage(1, "the first page");
    }

    void showPage(qint32 page, bool wait)
    {
        qint32 asked = page;
        inside().navigator().ShowPage(asked);
        ++m_pageTurns;
        if (wait)
            waitForPage(page, "a page");
        else
            QCoreApplication::processEvents();
    }

    // A walk over the pages: mostly on, sometimes back, now and then a jump, from one end
    // round to the other.
    void turnPage(int turn)
    {
        const qint32 pages = inside().state.PagesValue;
        const qint32 current = inside().state.CurrentPage;
        const int step = int(m_random() % 10);
        qint32 next = step < 7 ? current + 1 : step < 9 ? current - 1 : qint32(1 + m_random() % quint32(pages));
        next = next < 1 ? pages : next > pages ? 1 : next;
        showPage(next, (turn / BurstLength) % BurstEvery != BurstEvery - 1);
    }

    // Names the folder again, or asks the control to read it again, then waits for its page.
    void rescan(int n)
    {
        if (n % 2 == 0)
            m_control.setPath(m_folder);
        else
            m_control.GetPathAndDisplay();
        waitForPage(inside().state.CurrentPage, "the page after a rescan");
    }

    // Two focus changes: to another cell of the page by GoToThumbNail, then on to the next cell
    // by the Right key.
    void moveFocusTwice()
    {
        waitForPage(inside().state.CurrentPage, "the page before moving the focus");
        // The last page may hold too few pictures to move between: page 1 always has enough.
        if (picturesOnPage() < 3)
            showPage(1, true);
        const qint32 lastOnPage = qMin<qint32>(vk::ThumbsPerPage - 1, picturesOnPage());
        int cell = 1 + int(m_random() % quint32(lastOnPage - 1));
        if (cell == inside().state.SelectedCell)
            cell = cell % (lastOnPage - 1) + 1;
        qint32 page = inside().state.CurrentPage;
        m_control.GoToThumbNail(page, cell);
        expectFocus(cell, "GoToThumbNail");
        QTest::keyClick(inside().parts.picThumbNail[size_t(cell)], Qt::Key_Right);
        expectFocus(cell + 1, "the Right key");
    }

    // The Space key on the selected cell opens the magnifier over the grid; on the magnifier it
    // closes it.
    void openMagnifier()
    {
        const int cell = inside().state.SelectedCell;
        vk::PictureBox* magnifier = inside().parts.picMagnifier;
        QTest::keyClick(inside().parts.picThumbNail[size_t(cell > 0 ? cell : 1)], Qt::Key_Space);
        if (!magnifier->isVisible() || !vk::bench::showsPicture(magnifier->surface()))
            m_problems.append(QStringLiteral("the magnifier did not show the selected picture"));
        QTest::keyClick(magnifier, Qt::Key_Space);
        if (magnifier->isVisible())
            m_problems.append(QStringLiteral("the magnifier did not close"));
    }

    // A click on an item of one of the lists in turn paints its picture into the list's preview.
    void openPreview(int n)
    {
        fillBasketAndBookmarks();
        vk::ConstituentParts& parts = inside().parts;
        const struct {
            vk::ListView* list;
            vk::PictureBox* preview;
        } lists[] = {{parts.lvFileListView, parts.lvPicturePreview},
                     {parts.lvBasketListView, parts.lvBasketPreview},
                     {parts.lvBookMarksListview, parts.lvBookmarkPreview}};
        const auto& chosen = lists[n % 3];
        vk::ListItems& items = chosen.list->listItems();
        if (items.Count() == 0) {
            m_problems.append(chosen.list->objectName() + QStringLiteral(" is empty"));
            return;
        }
        chosen.preview->Cls();
        emit chosen.list->ItemClick(items.Item(1 + qint32(m_random() % quint32(items.Count()))));
        if (!vk::bench::showsPicture(chosen.preview->surface()))
            m_problems.append(chosen.list->objectName() + QStringLiteral("'s preview shows no picture"));
    }

    // The basket holds the pictures of page 1, and some of its cells are bookmarked; a rescan
    // may have emptied either.
    void fillBasketAndBookmarks()
    {
        vk::ConstituentParts& parts = inside().parts;
        if (parts.lvBasketListView->listItems().Count() == 0) {
            for (int index = 1; index <= vk::ThumbsPerPage; ++index)
                inside().basket().AddToBasket({index, QString::number(index), 0});
        }
        if (parts.lvBookMarksListview->listItems().Count() == 0) {
            for (int cell = 1; cell <= BookmarkedCells; ++cell) {
                qint32 page = 1;
                m_control.GoToThumbNail(page, cell);
                inside().AddBookmark();
            }
        }
    }

private:
    qint32 picturesOnPage() { return inside().state.TotalPictures - inside().state.FirstThumb + 1; }

    void waitForPage(qint32 page, const char* what)
    {
        if (!vk::bench::waitUntilPageShown(m_control, page, WaitTimeoutMs))
            m_problems.append(QStringLiteral("%1 (%2) never showed all its pictures").arg(QLatin1String(what)).arg(page));
    }

    void expectFocus(int cell, const char* how)
    {
        if (vk::bench::runEventLoopUntil([&] { return inside().state.SelectedCell == cell; }, WaitTimeoutMs))
            ++m_focusChanges;
        else
            m_problems.append(QStringLiteral("%1 did not select cell %2").arg(QLatin1String(how)).arg(cell));
    }

    ctlThumbViewA& m_control;
    QString m_folder;
    std::minstd_rand m_random {20260101};
    QStringList m_problems;
    int m_focusChanges = 0;
    int m_pageTurns = 0;
};

// One round: each step its share of the session's count, at least once unless the count is 0.
void runRound(Session& session, const SessionCounts& counts, int round)
{
    const auto share = [&](int total) { return total > 0 ? qMax(1, total / counts.rounds) : 0; };
    for (int i = 0; i < share(counts.pageTurns); ++i)
        session.turnPage(round * share(counts.pageTurns) + i);
    for (int i = 0; i < share(counts.rescans); ++i)
        session.rescan(round * share(counts.rescans) + i);
    for (int i = 0; i < share(counts.focusChanges) / 2; ++i)
        session.moveFocusTwice();
    for (int i = 0; i < share(counts.magnifiers); ++i)
        session.openMagnifier();
    for (int i = 0; i < share(counts.previews); ++i)
        session.openPreview(round * share(counts.previews) + i);
}

struct ControlServicesForSoak {
    RecordingMessageBox messageBox;
    NamingInputBox inputBox;
    vk::Services services(const QString& storeFolder)
    {
        vk::Services given;
        given.messageBox = &messageBox;
        given.inputBox = &inputBox;
        given.thumbnails.sharedStoreFolder = storeFolder; // the rest as by default
        return given;
    }
};

// The control as a host would have it with every list tab and the magnifier on, shown, its
// window active so that its cells take the focus.
std::unique_ptr<ctlThumbViewA> makeControl(const vk::Services& services)
{
    auto control = std::make_unique<ctlThumbViewA>(services, nullptr);
    control->InitProperties();
    control->setZoom(true);
    control->setTabFiles(true);
    control->setTabBasket(true);
    control->setTabBookmarks(true);
    control->show();
    control->activateWindow();
    if (!QTest::qWaitForWindowActive(control.get()))
        std::fprintf(stderr, "soak_bench: the control's window did not become active\n");
    return control;
}

void progress(const char* what)
{
    std::fprintf(stderr, "soak_bench: %s\n", what);
    std::fflush(stderr);
}

QByteArray mbText(qint64 kb)
{
    return kb < 0 ? QByteArray("n/a") : QByteArray::number(vk::bench::kbToMb(kb), 'f', 1);
}

// What `after` holds beyond `before`, each entry counted as often as it appears.
QStringList added(const QStringList& after, const QStringList& before)
{
    QStringList unmatched = before;
    QStringList extra;
    for (const QString& entry : after)
        if (!unmatched.removeOne(entry))
            extra.append(entry);
    return extra;
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    const vk::bench::PrivateUserFolders userFolders;
    if (!userFolders.valid()) {
        std::fprintf(stderr, "soak_bench: no temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == MakePicturesMode)
        return runMakePictures(arguments[2]);
    if (arguments.size() > 2 || (arguments.size() == 2 && arguments[1] != QLatin1String("--full"))) {
        std::fprintf(stderr, "usage: soak_bench [--full]\n");
        return 2;
    }
    const SessionCounts& counts = arguments.size() == 2 ? FullSession : ShortSession;

    QElapsedTimer whole;
    whole.start();
    QTemporaryDir poolDir, folderDir, storeDir;
    if (!poolDir.isValid() || !folderDir.isValid() || !storeDir.isValid()) {
        std::fprintf(stderr, "soak_bench: no temporary folder\n");
        return 1;
    }
    progress("making the pictures");
    const Corpus corpus = makeCorpus(poolDir.path(), folderDir.path());
    if (corpus.ms < 0) {
        std::fprintf(stderr, "soak_bench: the pictures could not be made\n");
        return 1;
    }
    std::printf("soak: corpus %d pictures in %d pages (%d baseline JPEG and %d progressive of %dx%d, %d BMP of "
                "%dx%d, %d GIF of %dx%d; %d distinct, separate copies), %.0f MB, made in %.1f s\n",
                corpus.files, FolderPages, corpus.perKind[int(Kind::BaselineJpeg)],
                corpus.perKind[int(Kind::ProgressiveJpeg)], JpegSize.width(), JpegSize.height(),
                corpus.perKind[int(Kind::Bmp)], BmpSize.width(), BmpSize.height(), corpus.perKind[int(Kind::Gif)],
                GifSize.width(), GifSize.height(), DistinctPictures, double(corpus.bytes) / 1e6, corpus.ms / 1000);
    std::fflush(stdout);

    ControlServicesForSoak fakes;
    QStringList primingProblems;
    // A first control does one round of everything on a folder of its own and goes, so that
    // what a process sets up once on first use (the image format plugins, the fonts, the sound
    // output, Qt's own threads) is there before the first figures and is not taken for a leak.
    progress("priming");
    {
        QTemporaryDir primingStore;
        const std::unique_ptr<ctlThumbViewA> control = makeControl(fakes.services(primingStore.path()));
        Session priming(*control, folderDir.path());
        priming.open();
        runRound(priming, {"priming", 1, 2, 2, 2, 1, 3}, 0);
        control->behaviours().services.decodePool().waitForBackground();
        primingProblems = priming.problems();
    }
    const ProcessFigures before = settledFigures();

    std::unique_ptr<ctlThumbViewA> control = makeControl(fakes.services(storeDir.path()));
    Session session(*control, folderDir.path());
    vk::PictureDecodePool& decodePool = control->behaviours().services.decodePool();

    // Warm-up: every path of the session once, so that each has made its one-time allocations
    // and the memory cache holds what it will hold. The first pass over every page decodes each
    // picture, writes the store and fills the cache to its capacity (the folder's thumbnails
    // take more); the second finds the pages the cache let go in the store; then one round of
    // every other step.
    progress("warm-up");
    QElapsedTimer warmUpTimer;
    warmUpTimer.start();
    session.open();
    const qint32 pages = control->behaviours().state.PagesValue;
    for (int pass = 0; pass < WarmUpPasses; ++pass)
        for (qint32 page = pass == 0 ? 2 : 1; page <= pages; ++page)
            session.showPage(page, true);
    runRound(session, {"warm-up", 1, 0, 2, 2, 1, 3}, 0);
    // Both figures are taken on the same full page, since a page holds the thumbnails of its own
    // cells and of the neighbours made ahead (some MB), which the last page of the folder lacks.
    session.showPage(ComparedPage, true);
    decodePool.waitForBackground();
    vk::bench::runEventLoopFor(SettleMs);
    const double warmUpMs = vk::bench::elapsedMs(warmUpTimer);
    const qint64 cacheBytes = decodePool.memoryCache().bytesUsed();
    const qint64 cacheCapacity = decodePool.memoryCache().capacity();
    const qint64 residentWarmKb = vk::bench::procStatusKb("VmRSS");
    const qint64 heapWarmKb = heapInUseKb();
    const quint64 decodedWarm = decodePool.decodedCount();
    const int turnsWarm = session.pageTurns();
    const int focusWarm = session.focusChanges();
    const bool peakReset = vk::bench::resetPeakResident();

    progress(counts.rounds == FullSession.rounds ? "the full session" : "the short session");
    QElapsedTimer sessionTimer;
    sessionTimer.start();
    for (int round = 0; round < counts.rounds; ++round) {
        runRound(session, counts, round);
        if ((round + 1) % qMax(1, counts.rounds / 10) == 0)
            std::fprintf(stderr, "soak_bench: round %d of %d, resident %s MB, heap in use %s MB\n", round + 1,
                         counts.rounds, mbText(vk::bench::procStatusKb("VmRSS")).constData(),
                         mbText(heapInUseKb()).constData());
    }
    const int turnsInSession = session.pageTurns() - turnsWarm;
    session.showPage(ComparedPage, true);
    decodePool.waitForBackground();
    vk::bench::runEventLoopFor(SettleMs);
    const double sessionMs = vk::bench::elapsedMs(sessionTimer);
    const qint64 residentEndKb = vk::bench::procStatusKb("VmRSS");
    const qint64 heapEndKb = heapInUseKb();
    const qint64 peakKb = peakReset ? vk::bench::procStatusKb("VmHWM") : -1;
    const quint64 decodedInSession = decodePool.decodedCount() - decodedWarm;
    const int focusInSession = session.focusChanges() - focusWarm;
    const QStringList problems = primingProblems + session.problems() + fakes.messageBox.shown;

    control.reset();
    const ProcessFigures after = settledFigures();

    const double growthMb = vk::bench::kbToMb(residentEndKb - residentWarmKb);
#ifdef SOAK_ADDRESS_SANITIZER
    // The sanitizer keeps freed memory in quarantine and maps shadow memory for what is used:
    // resident memory says nothing about leaks there, which LeakSanitizer judges instead.
    const bool memoryJudged = false;
#else
    const bool memoryJudged = residentWarmKb >= 0 && residentEndKb >= 0;
#endif
    const bool memoryGrew = memoryJudged && growthMb > GrowthLimitMb;
    const QStringList leakedDescriptors = added(after.descriptors, before.descriptors);
    const QStringList leakedThreads = added(after.threads, before.threads);
    const bool threadsLeaked = !leakedThreads.isEmpty();
    const bool windowsLeaked = after.windows > before.windows;

    std::printf("soak: session %s: %d page turns (one group of %d in %d without waiting), %d rescans, %d focus "
                "changes, %d magnifier and %d preview openings, in %d rounds\n",
                counts.name, turnsInSession, BurstLength, BurstEvery, counts.rescans, focusInSession,
                counts.magnifiers, counts.previews, counts.rounds);
    std::printf("soak: warm-up %.1f s: %d passes over %d pages, one round of the other steps; memory cache %s of "
                "%s MB\n",
                warmUpMs / 1000, WarmUpPasses, pages, mbText(cacheBytes / 1024).constData(),
                mbText(cacheCapacity / 1024).constData());
    std::printf("soak: resident after warm-up %s MB, at end %s MB, growth %.1f MB (limit %.0f%s), peak %s MB\n",
                mbText(residentWarmKb).constData(), mbText(residentEndKb).constData(), growthMb, GrowthLimitMb,
                memoryJudged ? "" : ", not judged under AddressSanitizer", mbText(peakKb).constData());
    std::printf("soak: heap in use after warm-up %s MB, at end %s MB\n", mbText(heapWarmKb).constData(),
                mbText(heapEndKb).constData());
    std::printf("soak: descriptors before %lld, after %lld; threads before %lld, after %lld; windows before %lld, "
                "after %lld\n",
                qlonglong(before.descriptors.size()), qlonglong(after.descriptors.size()), qlonglong(before.threads.size()),
                qlonglong(after.threads.size()), qlonglong(before.windows), qlonglong(after.windows));
    std::printf("soak: time %.1f s in all, session %.1f s, %.1f ms per page turn with its share of the rest; %llu "
                "thumbnails decoded from their files in the session (the rest came from the memory cache or the store)\n",
                vk::bench::elapsedMs(whole) / 1000, sessionMs / 1000,
                turnsInSession > 0 ? sessionMs / turnsInSession : 0.0, static_cast<unsigned long long>(decodedInSession));
    for (const QString& descriptor : leakedDescriptors)
        std::printf("soak: leaked descriptor %s\n", qPrintable(descriptor));
    for (const QString& thread : leakedThreads)
        std::printf("soak: thread left running: %s\n", qPrintable(thread));
    std::printf("soak: threads before: %s; after: %s\n", qPrintable(before.threads.join(QStringLiteral(", "))),
                qPrintable(after.threads.join(QStringLiteral(", "))));
    for (const QString& problem : problems)
        std::printf("soak: problem: %s\n", qPrintable(problem));
    const bool failed = memoryGrew || !leakedDescriptors.isEmpty() || threadsLeaked || windowsLeaked
        || !problems.isEmpty();
    std::printf("soak: %s\n", failed ? "FAILED" : "passed");
    std::fflush(stdout);
    return failed ? 1 : 0;
}
