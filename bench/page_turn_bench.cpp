// SPDX-License-Identifier: MIT
// Turning pages through the control: a page never seen against one seen before and against the
// next page after a pause, a page in memory reached through the go-to box against the next
// button, a held Page Down key, a second run of a program served by the desktop's shared
// thumbnail store, the memory that paging takes, and pages of huge pictures (progressive JPEGs,
// then GIFs), with the longest the user-interface thread went without serving its event loop
// while they painted and how soon a page turned meanwhile was shown.
// Every page is timed until all of its cells show their pictures, however the control paints
// them. Prints figures and ratios; asserts nothing.
//
// Run without arguments. The program also runs itself as a child, so that a figure starts from
// a process of its own: `--make-pictures FOLDER` writes the distinct photos and the huge one
// (the encoder's memory then stays out of the memory figures), `--first-page FOLDER STORE`
// times FOLDER's first page with the shared store in STORE, and `--huge-page FOLDER STORE`
// times and weighs the page of huge pictures (STORE only names a private folder; the shared
// store stays off), `--huge-turn FOLDER STORE` turns to the next page while it paints, and
// `--limited FOLDER STORE` pages through FOLDER as the memory figure does, printing each page
// shown, inside a memory cgroup the parent made.
#include "bench/BenchSupport.h"
#include "bench/MemoryCgroup.h"
#include "bench/PageShown.h"
#include "bench/PhotoLike.h"
#include "resources/generator/GifWriter.h"
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/GraphicalButton.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/PictureDecodePool.h"
#include "core/ThumbGrid.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int PageSize = vk::ThumbsPerPage;
constexpr QSize PhotoSize(4000, 3000);
constexpr QSize HugeSize(12000, 9000);
constexpr QSize HugeGifSize(10000, 10000);
constexpr int Quality = 85;
constexpr int DistinctPhotos = 50;
constexpr int ProgressiveEvery = 4; // one photo in four is written with progressive scans
// The held key goes 60 pages forward from page 1; the control's page p starts at index
// (p - 1) * 25, so 62 pages of pictures leave page 61 full.
constexpr int CorpusPages = 62;
constexpr int Repetitions = 3;
// Before each timed page the event loop runs this long, so that background work the last page
// started is over and is not charged to the next one.
constexpr int SettleMs = 1500;
constexpr int DwellMs = 1000;
constexpr int HeldPresses = 60;
constexpr int PressesPerSecond = 30;
constexpr int PagingPages = 10;
// Pages paged through for the memory figure are this far apart, so that none of them is the
// neighbour of the one before and each is decoded afresh.
constexpr int PagingStride = 3;
constexpr int PageTimeoutMs = 120000;
// The pages the go-to box goes back to, each from the page after it; the next button goes from
// each to the page after it.
constexpr qint32 RevisitPages[] = {12, 16, 22};
constexpr int StoreWaitMs = 10000;
constexpr int ChildTimeoutMs = 180000;
// The user-interface thread's heartbeat while a huge page paints, and when Page Down is pressed
// during it.
constexpr int HeartbeatMs = 5;
constexpr int TurnAfterMs = 1000;
const QString MakePicturesMode = QStringLiteral("--make-pictures");
const QString FirstPageMode = QStringLiteral("--first-page");
const QString HugePageMode = QStringLiteral("--huge-page");
const QString LimitedMode = QStringLiteral("--limited");
constexpr qint64 LimitBytes = qint64(128) << 20;
const QString HugeTurnMode = QStringLiteral("--huge-turn");
const QByteArray HugeMadeOutput = "huge made ms ";
const QByteArray HugeGifMadeOutput = "huge gif made ms ";
const QByteArray StallOutput = "stall ms ";
const QByteArray SelectedOutput = "selected ms ";
const QByteArray TurnOutput = "turn ms ";
const QByteArray PageOutput = "page ms ";
const QByteArray PeakOutput = "peak kB ";
const QByteArray StartOutput = "resident kB ";
const QByteArray ShownOutput = "shown page ";

// The control on the given thumbnail settings and the desktop's own other services, shown at
// its own size so that its cells exist.
std::unique_ptr<ctlThumbViewA> makeControl(const vk::ThumbnailSettings& thumbnails)
{
    vk::Services services;
    services.thumbnails = thumbnails;
    auto control = std::make_unique<ctlThumbViewA>(services, nullptr);
    control->InitProperties();
    control->show();
    vk::bench::runEventLoopFor(100); // the first layout and paint are not charged to a page
    return control;
}

// Settings that keep the control's caches in memory only, so that a section's figures are its
// own control's; the store's folder is named all the same, a private one.
vk::ThumbnailSettings memoryOnly(const QString& privateStore)
{
    vk::ThumbnailSettings settings;
    settings.sharedStore = false;
    settings.sharedStoreFolder = privateStore;
    return settings;
}

bool waitUntilShown(ctlThumbViewA& control, qint32 page)
{
    return vk::bench::waitUntilPageShown(control, page, PageTimeoutMs);
}

// A control as makeControl makes it, on `folder` and showing its first page.
std::unique_ptr<ctlThumbViewA> controlShowing(const QString& folder, const vk::ThumbnailSettings& settings)
{
    std::unique_ptr<ctlThumbViewA> control = makeControl(settings);
    control->setPath(folder);
    waitUntilShown(*control, 1);
    return control;
}

// ms from asking for `page` until it is shown, or -1 when it never was.
double timePage(ctlThumbViewA& control, qint32 page)
{
    QElapsedTimer timer;
    timer.start();
    qint32 asked = page;
    control.behaviours().navigator().ShowPage(asked);
    return waitUntilShown(control, page) ? vk::bench::elapsedMs(timer) : -1.0;
}

// ms from naming the folder (which scans it and paints page 1) until page 1 is shown.
double timeFirstPage(ctlThumbViewA& control, const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    control.setPath(folder);
    return waitUntilShown(control, 1) ? vk::bench::elapsedMs(timer) : -1.0;
}

// The thumbnails in the store's size folders ("normal", "large", ...); the folder of failures
// is not one of them.
int storedThumbnails(const QString& storeRoot)
{
    int count = 0;
    const QFileInfoList folders = QDir(storeRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        if (folder.fileName() == QLatin1String("fail"))
            continue;
        QDirIterator it(folder.filePath(), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
    }
    return count;
}

// The child of the second-run figure: page 1 of `folder` with the shared store in `storeRoot`
// and no look-ahead, timed; then the event loop runs until the store holds the page's
// thumbnails, which are written in the background, or StoreWaitMs pass.
int runFirstPage(const QString& folder, const QString& storeRoot)
{
    vk::ThumbnailSettings settings;
    settings.sharedStore = true;
    settings.sharedStoreFolder = storeRoot;
    settings.lookAhead = false;
    const std::unique_ptr<ctlThumbViewA> control = makeControl(settings);
    const double ms = timeFirstPage(*control, folder);
    std::printf("%s%.1f\n", PageOutput.constData(), ms);
    std::fflush(stdout);
    vk::bench::runEventLoopUntil([&] { return storedThumbnails(storeRoot) >= PageSize; }, StoreWaitMs, 50);
    return 0;
}

// This program's output as a child in `mode`, or none when that run failed.
std::optional<QByteArray> runChild(const QString& mode, const QStringList& arguments)
{
    return vk::bench::outputOf(QCoreApplication::applicationFilePath(), QStringList {mode} + arguments,
                               ChildTimeoutMs);
}

void progress(const char* what)
{
    std::fprintf(stderr, "page_turn_bench: %s\n", what);
    std::fflush(stderr);
}

QByteArray mbText(qint64 kb)
{
    return kb < 0 ? QByteArray("n/a") : QByteArray::number(vk::bench::kbToMb(kb), 'f', 0);
}

QByteArray spread(const char* what, const vk::bench::Timing& timing)
{
    return QByteArray(what) + ' ' + vk::bench::msText(timing.best) + '-' + vk::bench::msText(timing.worst) + " ms";
}

QString poolPhoto(const QString& poolFolder, int i)
{
    return poolFolder + QStringLiteral("/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
}

QString hugePhoto(const QString& poolFolder) { return poolFolder + QStringLiteral("/huge.jpg"); }
QString hugeGif(const QString& poolFolder) { return poolFolder + QStringLiteral("/huge.gif"); }

// A large GIF of bands and ripples in 256 colours, made straight in its indexed form (a photo
// would take longer to reduce to a palette than to encode).
bool writeHugeGif(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_Indexed8);
    if (image.isNull())
        return false;
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(qRgb(i, (i * 7) & 255, 255 - i));
    image.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            row[x] = uchar(x / 37 + y / 53 + ((x * 31 + y * 17) >> 7) % 5);
    }
    return vk::GifWriter::save(image, path);
}

// The longest the user-interface thread went without serving its event loop since it was made:
// a timer on that thread ticks every HeartbeatMs, and the longest gap between ticks is kept.
class StallWatch {
public:
    StallWatch()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(HeartbeatMs);
        QObject::connect(&m_ticks, &QTimer::timeout, &m_ticks, [this] { tick(); });
        m_sinceTick.start();
        m_ticks.start();
    }
    double longestMs()
    {
        tick();
        return m_longestMs;
    }

private:
    void tick()
    {
        m_longestMs = qMax(m_longestMs, double(m_sinceTick.nsecsElapsed()) / 1e6);
        m_sinceTick.restart();
    }
    QTimer m_ticks;
    QElapsedTimer m_sinceTick;
    double m_longestMs = 0;
};

// The child that writes the distinct photos and the huge one in `poolFolder`, in parallel (the
// huge one first, since it takes longest), and prints how long the huge one took.
int runMakePictures(const QString& poolFolder)
{
    struct PhotoJob {
        QString path;
        QSize size;
        int seed;
        bool progressive;
        double ms = 0;
    };
    // The huge GIF alongside the photos, on a thread of its own.
    double gifMs = -1;
    std::thread gif([&] {
        QElapsedTimer own;
        own.start();
        if (writeHugeGif(hugeGif(poolFolder), HugeGifSize))
            gifMs = vk::bench::elapsedMs(own);
    });
    QList<PhotoJob> jobs;
    jobs.append({hugePhoto(poolFolder), HugeSize, 999, true});
    for (int i = 0; i < DistinctPhotos; ++i)
        jobs.append({poolPhoto(poolFolder, i), PhotoSize, i, i % ProgressiveEvery == 0});
    QtConcurrent::blockingMap(jobs, [](PhotoJob& job) {
        QElapsedTimer own;
        own.start();
        if (vk::bench::writePhotoLike(job.path, "jpeg", job.size, job.seed, Quality, job.progressive))
            job.ms = vk::bench::elapsedMs(own);
        else
            job.ms = -1;
    });
    gif.join();
    for (const PhotoJob& job : jobs) {
        if (job.ms < 0)
            return 1;
    }
    if (gifMs < 0)
        return 1;
    std::printf("%s%.1f\n%s%.1f\n", HugeMadeOutput.constData(), jobs.first().ms, HugeGifMadeOutput.constData(), gifMs);
    std::fflush(stdout);
    return 0;
}

struct Corpus {
    QStringList pool; // the distinct photos
    qsizetype files = 0;
    qint64 bytes = 0;
    int progressive = 0;
    double ms = -1;
    QString huge;
    qint64 hugeBytes = 0;
    double hugeMs = -1;
    QString hugeGif;
    qint64 hugeGifBytes = 0;
    double hugeGifMs = -1;
};

// The photos made by a child, then `pages` pages of separate copies of them in `folder`: every
// file of the folder is a file of its own, as it would be in a real folder.
Corpus makeCorpus(const QString& poolFolder, const QString& folder, int pages)
{
    Corpus corpus;
    QElapsedTimer timer;
    timer.start();
    const std::optional<QByteArray> made = runChild(MakePicturesMode, {poolFolder});
    if (!made)
        return corpus;
    corpus.hugeMs = vk::bench::numberAfter(*made, HugeMadeOutput);
    corpus.huge = hugePhoto(poolFolder);
    corpus.hugeBytes = QFileInfo(corpus.huge).size();
    corpus.hugeGifMs = vk::bench::numberAfter(*made, HugeGifMadeOutput);
    corpus.hugeGif = hugeGif(poolFolder);
    corpus.hugeGifBytes = QFileInfo(corpus.hugeGif).size();
    for (int i = 0; i < DistinctPhotos; ++i)
        corpus.pool.append(poolPhoto(poolFolder, i));

    struct Copy {
        QString from;
        QString to;
    };
    QList<Copy> copies;
    for (int i = 0; i < pages * PageSize; ++i) {
        const int source = i % DistinctPhotos;
        copies.append({corpus.pool[source], folder + QStringLiteral("/photo%1.jpg").arg(i, 4, 10, QLatin1Char('0'))});
        corpus.bytes += QFileInfo(corpus.pool[source]).size();
        corpus.progressive += source % ProgressiveEvery == 0 ? 1 : 0;
    }
    QtConcurrent::blockingMap(copies, [](const Copy& copy) { QFile::copy(copy.from, copy.to); });
    corpus.files = QDir(folder).entryList(QDir::Files).size();
    corpus.ms = vk::bench::elapsedMs(timer);
    return corpus;
}

// `count` copies of `from` in `folder`, named in catalogue order, with the extension of the first.
void copyInto(const QStringList& from, const QString& folder, int count)
{
    const QString name = QStringLiteral("/picture%1.") + QFileInfo(from.first()).suffix();
    for (int i = 0; i < count; ++i)
        QFile::copy(from[i % from.size()], folder + name.arg(i, 2, 10, QLatin1Char('0')));
}

struct PageTurns {
    vk::bench::Timing cold;
    vk::bench::Timing revisit;
    vk::bench::Timing next;
};

// Cold: pages far from any page shown or looked ahead. Revisit: the same pages again, after
// the others. Next after dwell: a fresh page shown, the event loop left alone for DwellMs, then
// the page after it.
PageTurns measurePageTurns(const QString& folder, const vk::ThumbnailSettings& settings)
{
    const std::unique_ptr<ctlThumbViewA> control = controlShowing(folder, settings);

    const qint32 coldPages[Repetitions] = {20, 30, 40};
    const qint32 dwellPages[Repetitions] = {50, 54, 58};
    PageTurns turns;
    int run = 0;
    turns.cold = vk::bench::bestOf(0, Repetitions, [&] {
        vk::bench::runEventLoopFor(SettleMs);
        return timePage(*control, coldPages[run++]);
    });
    run = 0;
    turns.revisit = vk::bench::bestOf(0, Repetitions, [&] {
        vk::bench::runEventLoopFor(SettleMs);
        return timePage(*control, coldPages[run++]);
    });
    run = 0;
    turns.next = vk::bench::bestOf(0, Repetitions, [&] {
        vk::bench::runEventLoopFor(SettleMs);
        const qint32 page = dwellPages[run++];
        if (timePage(*control, page) < 0)
            return -1.0;
        vk::bench::runEventLoopFor(DwellMs);
        return timePage(*control, page + 1);
    });
    return turns;
}

// Revisits of pages already in the memory cache: through the go-to box (its text set, then
// Enter, timed) and through the next button (clicked, timed), each from a page that is also in
// memory, in one control.
struct GoToRevisit {
    vk::bench::Timing box;
    vk::bench::Timing next;
};

GoToRevisit measureGoToRevisit(const QString& folder, const vk::ThumbnailSettings& settings)
{
    const std::unique_ptr<ctlThumbViewA> control = controlShowing(folder, settings);
    vk::ControlBehaviours& behaviours = control->behaviours();
    vk::TextBox* box = behaviours.parts.txtGoToPage;
    vk::GraphicalButton* next = behaviours.parts.cmdPageNavigator[1];
    // Each page of a pair made once, so that every timed turn finds its page in memory.
    for (const qint32 page : RevisitPages) {
        timePage(*control, page);
        timePage(*control, page + 1);
    }
    const auto timed = [&](qint32 page, const std::function<void()>& ask) {
        vk::bench::runEventLoopFor(SettleMs);
        QElapsedTimer timer;
        timer.start();
        ask();
        return waitUntilShown(*control, page) ? vk::bench::elapsedMs(timer) : -1.0;
    };
    GoToRevisit revisit;
    int run = 0;
    revisit.box = vk::bench::bestOf(0, Repetitions, [&] {
        const qint32 page = RevisitPages[run++];
        timePage(*control, page + 1);
        box->setFocus(Qt::OtherFocusReason);
        box->setText(QString::number(page));
        return timed(page, [&] { QTest::keyClick(box, Qt::Key_Return); });
    });
    run = 0;
    revisit.next = vk::bench::bestOf(0, Repetitions, [&] {
        const qint32 page = RevisitPages[run++];
        timePage(*control, page);
        return timed(page + 1, [&] { QTest::mouseClick(next, Qt::LeftButton); });
    });
    return revisit;
}

struct HeldKeys {
    double caughtUpMs = -1;
    int keyDowns = 0;
    int pageSelections = 0;
    int pagesSeen = 0; // changes of cell 1's Tag seen between presses and on idle ticks
    double postingMs = 0;
};

// Page Down held on a focused cell: another thread posts the presses at PressesPerSecond, as
// a key's autorepeat does, while this thread's event loop serves them. Caught up: from the last
// press posted until every press was handled, the target page is shown and the loop is idle.
HeldKeys measureHeldKeys(const QString& folder, const vk::ThumbnailSettings& settings)
{
    const std::unique_ptr<ctlThumbViewA> control = makeControl(settings);
    control->activateWindow();
    if (!QTest::qWaitForWindowActive(control.get()))
        progress("the control's window did not become active; the presses go to the focused cell anyway");
    control->setPath(folder);
    waitUntilShown(*control, 1);
    vk::ControlBehaviours& behaviours = control->behaviours();
    vk::PictureBox* first = behaviours.parts.picThumbNail[1];
    first->setFocus(Qt::OtherFocusReason);
    vk::bench::runEventLoopFor(SettleMs);
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : first;
    const qint32 target = behaviours.state.CurrentPage + HeldPresses;

    HeldKeys held;
    QString lastTag = first->Tag();
    const auto watchFirstCell = [&] {
        if (first->Tag() != lastTag) {
            lastTag = first->Tag();
            ++held.pagesSeen;
        }
    };
    QObject::connect(control.get(), &ctlThumbViewA::KeyDown, control.get(), [&] {
        ++held.keyDowns;
        watchFirstCell();
    });
    QObject::connect(control.get(), &ctlThumbViewA::OnPageSelection, control.get(), [&] { ++held.pageSelections; });

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto sinceStartNs = [start] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    };
    // A held key's repeats are presses and releases marked as autorepeat; the last release is
    // the key let go. The events are made here, since making the first one registers the
    // keyboard device, a QObject of this thread; the other thread only posts them, which hands
    // them to the event queue.
    std::vector<std::pair<QKeyEvent*, QKeyEvent*>> presses;
    presses.reserve(size_t(HeldPresses));
    for (int i = 0; i < HeldPresses; ++i)
        presses.emplace_back(new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, QString(), i > 0),
                             new QKeyEvent(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier, QString(),
                                           i < HeldPresses - 1));
    std::atomic<qint64> lastPressNs {-1};
    std::thread poster([&] {
        const auto period = std::chrono::nanoseconds(1000000000 / PressesPerSecond);
        for (int i = 0; i < HeldPresses; ++i) {
            std::this_thread::sleep_until(start + i * period);
            QCoreApplication::postEvent(receiver, presses[size_t(i)].first);
            if (i == HeldPresses - 1)
                lastPressNs.store(sinceStartNs());
            QCoreApplication::postEvent(receiver, presses[size_t(i)].second);
        }
    });
    const qint64 timeoutNs = qint64(HeldPresses) * 1000000000 / PressesPerSecond + qint64(PageTimeoutMs) * 1000000;
    vk::bench::runEventLoopUntil(
        [&] {
            watchFirstCell();
            const qint64 last = lastPressNs.load();
            const qint64 now = sinceStartNs();
            if (last >= 0 && held.keyDowns >= HeldPresses && vk::bench::pageShown(*control, target)) {
                held.caughtUpMs = double(now - last) / 1e6;
                return true;
            }
            return now > timeoutNs;
        },
        PageTimeoutMs + 10000);
    poster.join();
    held.postingMs = double(lastPressNs.load()) / 1e6;
    return held;
}

struct Memory {
    qint64 restingKb = -1;
    qint64 peakKb = -1;
    qint64 afterKb = -1;
    qint64 faultsPerPage = -1;
    vk::bench::Timing pages;
};

// The pages the memory figure pages through after page 1, none the neighbour of the one before.
qint32 pagedPage(int run) { return 1 + PagingStride * run; }

Memory measureMemory(const QString& folder, const vk::ThumbnailSettings& settings)
{
    const std::unique_ptr<ctlThumbViewA> control = controlShowing(folder, settings);
    vk::bench::runEventLoopFor(2000);
    Memory memory;
    memory.restingKb = vk::bench::procStatusKb("VmRSS");
    const bool peakReset = vk::bench::resetPeakResident();
    const qint64 faultsBefore = vk::bench::minorPageFaults();
    int run = 0;
    memory.pages = vk::bench::bestOf(0, PagingPages, [&] {
        const double ms = timePage(*control, pagedPage(++run));
        vk::bench::runEventLoopFor(100);
        return ms;
    });
    vk::bench::runEventLoopFor(1000);
    if (faultsBefore >= 0)
        memory.faultsPerPage = (vk::bench::minorPageFaults() - faultsBefore) / PagingPages;
    memory.peakKb = peakReset ? vk::bench::procStatusKb("VmHWM") : -1;
    memory.afterKb = vk::bench::procStatusKb("VmRSS");
    return memory;
}

// The child of a huge-pictures figure: a fresh control in a fresh process paints the page;
// prints its time, the longest stall of the user-interface thread meanwhile, the resident size
// before it and the peak while it painted.
int runHugePage(const QString& folder, const vk::ThumbnailSettings& settings)
{
    const std::unique_ptr<ctlThumbViewA> control = makeControl(settings);
    const qint64 startKb = vk::bench::procStatusKb("VmRSS");
    const bool peakReset = vk::bench::resetPeakResident();
    StallWatch stalls;
    const double ms = timeFirstPage(*control, folder);
    const double stallMs = stalls.longestMs();
    const qint64 peakKb = peakReset ? vk::bench::procStatusKb("VmHWM") : -1;
    std::printf("%s%.1f\n%s%.1f\n%s%lld\n%s%lld\n", PageOutput.constData(), ms, StallOutput.constData(), stallMs,
                StartOutput.constData(), qlonglong(startKb), PeakOutput.constData(), qlonglong(peakKb));
    std::fflush(stdout);
    return 0;
}

// The child of the turn figure: TurnAfterMs into painting the page of huge pictures, another
// thread posts Page Down to cell 1, as the user pressing the key would, whether this thread is
// free or not; prints the ms from then until the control reports page 2 selected, and until it
// is shown (the folder holds one page: page 2 shows the 25th picture alone, which is decoded).
int runHugeTurn(const QString& folder, const vk::ThumbnailSettings& settings)
{
    const std::unique_ptr<ctlThumbViewA> control = makeControl(settings);
    vk::PictureBox* first = control->behaviours().parts.picThumbNail[1];
    first->setFocus(Qt::OtherFocusReason);
    // Made on this thread, which registers the keyboard device; the other thread only posts them.
    auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    auto* release = new QKeyEvent(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QElapsedTimer sincePress;
    std::atomic<bool> posted {false};
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(TurnAfterMs));
        sincePress.start();
        posted.store(true);
        QCoreApplication::postEvent(first, press);
        QCoreApplication::postEvent(first, release);
    });
    double selectedMs = -1;
    QObject::connect(control.get(), &ctlThumbViewA::OnPageSelection, control.get(), [&](qint32& page) {
        if (page == 2 && selectedMs < 0)
            selectedMs = vk::bench::elapsedMs(sincePress);
    });
    // Watched from inside the paint, whose waits serve the event loop, or after it.
    double turnMs = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, control.get(), [&] {
        if (turnMs < 0 && posted.load() && vk::bench::pageShown(*control, 2))
            turnMs = vk::bench::elapsedMs(sincePress);
    });
    watch.start(1);
    control->setPath(folder);
    vk::bench::runEventLoopUntil([&] { return turnMs >= 0; }, PageTimeoutMs);
    poster.join();
    std::printf("%s%.1f\n%s%.1f\n", SelectedOutput.constData(), selectedMs, TurnOutput.constData(), turnMs);
    std::fflush(stdout);
    return 0;
}

// The child of the memory-limit figure: page 1 and the pages the memory figure pages through,
// each printed as soon as it is shown; stops at the first page that is not.
int runLimited(const QString& folder, const vk::ThumbnailSettings& settings)
{
    const std::unique_ptr<ctlThumbViewA> control = makeControl(settings);
    control->setPath(folder);
    for (int run = 0; run <= PagingPages; ++run) {
        const qint32 page = pagedPage(run);
        if (run > 0 && timePage(*control, page) < 0)
            return 1;
        if (run == 0 && !waitUntilShown(*control, page))
            return 1;
        std::printf("%s%d\n", ShownOutput.constData(), page);
        std::fflush(stdout);
    }
    return 0;
}

struct Limited {
    QString skipped; // why the figure was not taken
    int shown = 0;
    bool killed = false;
};

// The pages a child shows while it pages inside a memory cgroup of LimitBytes, and whether the
// system killed it for want of memory.
Limited measureLimited(const QString& folder, const QString& privateStore)
{
    Limited limited;
    const vk::bench::MemoryCgroup group(LimitBytes);
    if (!group.valid()) {
        limited.skipped = group.why();
        return limited;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    group.enter(child);
    child.start(QCoreApplication::applicationFilePath(), {LimitedMode, folder, privateStore});
    if (!child.waitForFinished(ChildTimeoutMs)) {
        child.kill();
        child.waitForFinished(-1);
        limited.skipped = QStringLiteral("the child did not finish in time");
        return limited;
    }
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == vk::bench::MemoryCgroup::ExitCannotJoin) {
        limited.skipped = QStringLiteral("the child could not join the group");
        return limited;
    }
    limited.killed = child.exitStatus() == QProcess::CrashExit;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        limited.shown += line.startsWith(ShownOutput) ? 1 : 0;
    return limited;
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    const vk::bench::PrivateUserFolders userFolders;
    if (!userFolders.valid()) {
        std::fprintf(stderr, "page_turn_bench: no temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == MakePicturesMode)
        return runMakePictures(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == FirstPageMode)
        return runFirstPage(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == HugePageMode)
        return runHugePage(arguments[2], memoryOnly(arguments[3]));
    if (arguments.size() == 4 && arguments[1] == LimitedMode)
        return runLimited(arguments[2], memoryOnly(arguments[3]));
    if (arguments.size() == 4 && arguments[1] == HugeTurnMode)
        return runHugeTurn(arguments[2], memoryOnly(arguments[3]));

    QElapsedTimer whole;
    whole.start();
    QTemporaryDir poolDir, photoDir, storeTestDir, storeRoot, hugeDir, hugeGifDir, privateStore;
    if (!poolDir.isValid() || !photoDir.isValid() || !storeTestDir.isValid() || !storeRoot.isValid()
        || !hugeDir.isValid() || !hugeGifDir.isValid() || !privateStore.isValid()) {
        std::fprintf(stderr, "page_turn_bench: no temporary folder\n");
        return 1;
    }
    std::printf("threads: %d (vk::PictureDecodePool::defaultThreadCount())\n",
                vk::PictureDecodePool::defaultThreadCount());
    std::fflush(stdout);

    progress("making the pictures");
    const Corpus corpus = makeCorpus(poolDir.path(), photoDir.path(), CorpusPages);
    if (corpus.ms < 0) {
        std::fprintf(stderr, "page_turn_bench: the pictures could not be made\n");
        return 1;
    }
    std::printf("corpus: %lld JPEGs of %dx%d (%d distinct, separate copies), quality %d, %.0f MB, %d progressive, "
                "made in %.1f s\n",
                qlonglong(corpus.files), PhotoSize.width(), PhotoSize.height(), DistinctPhotos, Quality,
                double(corpus.bytes) / 1e6, corpus.progressive, corpus.ms / 1000);
    std::printf("huge picture: %dx%d progressive, %.1f MB, made in %.1f s (alongside the others)\n", HugeSize.width(),
                HugeSize.height(), double(corpus.hugeBytes) / 1e6, corpus.hugeMs / 1000);
    std::printf("huge GIF: %dx%d, %.1f MB, made in %.1f s (alongside the others)\n", HugeGifSize.width(),
                HugeGifSize.height(), double(corpus.hugeGifBytes) / 1e6, corpus.hugeGifMs / 1000);
    std::fflush(stdout);
    copyInto(corpus.pool, storeTestDir.path(), PageSize);
    copyInto({corpus.huge}, hugeDir.path(), PageSize);
    copyInto({corpus.hugeGif}, hugeGifDir.path(), PageSize);

    // Each section on a control of its own, so that no control's cache serves another. Memory
    // first, while this process holds nothing that earlier pages' decodes left behind.
    const vk::ThumbnailSettings settings = memoryOnly(privateStore.path());
    progress("memory while paging");
    const Memory memory = measureMemory(photoDir.path(), settings);
    progress("page turns");
    const PageTurns turns = measurePageTurns(photoDir.path(), settings);
    progress("go-to revisits");
    const GoToRevisit goTo = measureGoToRevisit(photoDir.path(), settings);
    progress("held Page Down");
    const HeldKeys held = measureHeldKeys(photoDir.path(), settings);
    progress("second run through the shared store");
    const QStringList storeArguments {storeTestDir.path(), storeRoot.path()};
    const QByteArray storeCold = runChild(FirstPageMode, storeArguments).value_or(QByteArray());
    const int storedAfterFirst = storedThumbnails(storeRoot.path());
    const QByteArray storeWarm = runChild(FirstPageMode, storeArguments).value_or(QByteArray());
    const int storedAfterSecond = storedThumbnails(storeRoot.path());
    progress("paging inside a memory limit");
    const Limited limited = measureLimited(photoDir.path(), privateStore.path());
    progress("huge pictures");
    const QStringList hugeArguments {hugeDir.path(), privateStore.path()};
    const QByteArray huge = runChild(HugePageMode, hugeArguments).value_or(QByteArray());
    const QByteArray hugeTurn = runChild(HugeTurnMode, hugeArguments).value_or(QByteArray());
    progress("huge GIFs");
    const QStringList hugeGifArguments {hugeGifDir.path(), privateStore.path()};
    const QByteArray hugeGifs = runChild(HugePageMode, hugeGifArguments).value_or(QByteArray());
    const QByteArray hugeGifTurn = runChild(HugeTurnMode, hugeGifArguments).value_or(QByteArray());

    using vk::bench::msText;
    using vk::bench::numberAfter;
    using vk::bench::ratioText;
    std::printf("page turn: cold %s, revisit %s, next after dwell %s, ratio-revisit %s, ratio-next %s\n",
                msText(turns.cold.best).constData(), msText(turns.revisit.best).constData(),
                msText(turns.next.best).constData(), ratioText(turns.cold.best, turns.revisit.best).constData(),
                ratioText(turns.cold.best, turns.next.best).constData());
    std::printf("detail page turn: best of %d, each on pages of its own (best-worst): %s, %s, %s; dwell %d ms\n",
                Repetitions, spread("cold", turns.cold).constData(), spread("revisit", turns.revisit).constData(),
                spread("next after dwell", turns.next).constData(), DwellMs);
    std::printf("go-to revisit: box %s ms, next button %s ms, ratio %s\n", msText(goTo.box.best).constData(),
                msText(goTo.next.best).constData(), ratioText(goTo.box.best, goTo.next.best).constData());
    std::printf("detail go-to revisit: best of %d, pages already in memory (best-worst): %s, %s\n", Repetitions,
                spread("box", goTo.box).constData(), spread("next button", goTo.next).constData());
    std::printf("held keys: %d presses, caught up %s after the last, cold page %s, ratio %s\n", HeldPresses,
                msText(held.caughtUpMs).constData(), msText(turns.cold.best).constData(),
                ratioText(held.caughtUpMs, turns.cold.best).constData());
    std::printf("detail held keys: %d per second, posted over %.0f ms; KeyDown %d, OnPageSelection %d, pages seen "
                "painted %d of %d (cell 1 watched at each press and idle tick)\n",
                PressesPerSecond, held.postingMs, held.keyDowns, held.pageSelections, held.pagesSeen, HeldPresses);
    const double coldMs = numberAfter(storeCold, PageOutput);
    const double warmMs = numberAfter(storeWarm, PageOutput);
    std::printf("second run: cold %s, from the shared store %s, ratio %s\n", msText(coldMs).constData(),
                msText(warmMs).constData(), ratioText(coldMs, warmMs).constData());
    std::printf("detail second run: %d pictures, a process each, no look-ahead; the store held %d .png files after "
                "the first run, %d after the second\n",
                PageSize, storedAfterFirst, storedAfterSecond);
    std::printf("memory: resting %s MB, peak paging %s MB, after page %s MB\n", mbText(memory.restingKb).constData(),
                mbText(memory.peakKb).constData(), mbText(memory.afterKb).constData());
    std::printf("detail memory: %d pages %d apart, %s\n", PagingPages, PagingStride,
                spread("each", memory.pages).constData());
    std::printf("page faults: %lld per cold page (minor faults of the whole process while paging)\n",
                qlonglong(memory.faultsPerPage));
    if (limited.skipped.isEmpty())
        std::printf("memory limit: %lld MB, pages %d of %d, killed %s\n", qlonglong(LimitBytes >> 20), limited.shown,
                    PagingPages + 1, limited.killed ? "yes" : "no");
    else
        std::printf("memory limit: skipped (%s)\n", qPrintable(limited.skipped));
    const auto printHuge = [](const char* what, QSize size, const QByteArray& page, const QByteArray& turn) {
        std::printf("%s: %d of %dx%d, page %s, peak %s MB, longest stall %s, next page meanwhile selected in %s, shown "
                    "in %s\n",
                    what, PageSize, size.width(), size.height(), msText(numberAfter(page, PageOutput)).constData(),
                    mbText(qint64(numberAfter(page, PeakOutput))).constData(),
                    msText(numberAfter(page, StallOutput)).constData(),
                    msText(numberAfter(turn, SelectedOutput)).constData(),
                    msText(numberAfter(turn, TurnOutput)).constData());
    };
    printHuge("huge pictures", HugeSize, huge, hugeTurn);
    printHuge("huge GIFs", HugeGifSize, hugeGifs, hugeGifTurn);
    std::printf("detail huge pictures: progressive JPEGs, then GIFs; each page by a fresh control in a process of its "
                "own, its time including scanning its folder; resident %s and %s MB before it; longest stall: the "
                "longest gap between ticks of a %d ms timer on the user-interface thread while the page painted; "
                "next page: Page Down posted %d ms into another such paint, until OnPageSelection for page 2 and until page "
                "2 (picture 25 alone) is shown\n",
                mbText(qint64(numberAfter(huge, StartOutput))).constData(),
                mbText(qint64(numberAfter(hugeGifs, StartOutput))).constData(), HeartbeatMs, TurnAfterMs);
    std::printf("goals: ratio-revisit >= 10, ratio-next >= 10, go-to revisit ratio <= 1.5, held keys ratio <= 1.2, "
                "second run ratio >= 5, peak paging < 300 MB, after page within 60 MB of resting, huge page <= 3000 ms, "
                "huge peak < 400 MB, next page meanwhile selected in <= 100 ms, every page inside the memory limit and "
                "never killed\n");
    std::printf("runs: times in ms until every cell of the page shows its picture; the shared store off except in "
                "the second run; whole run %.0f s\n",
                vk::bench::elapsedMs(whole) / 1000);
    std::fflush(stdout);
    return 0;
}
