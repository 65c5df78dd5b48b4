// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerGeometry.h"
#include "components/viewer/ViewerWindow.h"
#include "platform/ObjectRegistry.h"
#include "tests/support/ViewerWindows.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <sys/stat.h>

using namespace vk;
using vk::test::PictureFolder;

// Readable sizes and rectangles in failure messages.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }
// Declared outside the anonymous namespace because gtest looks for PrintTo in the namespace of the
// argument's type, which for QRectF is the global one.
void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

namespace {

// The longest wait for a decode or for the thread pool. Waits end as soon as their condition
// holds, so only a failing test takes this long.
constexpr int WaitMs = 10000;

// Encodes in memory so that tests can alter or cut the bytes before they write them to a file. The
// quality of 90 makes JPEG colours slightly inexact, which is why near() exists.
QByteArray encoded(const QImage& image, const char* format = "JPEG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// Allows 24 per channel for JPEG loss: for pure red (255, 0, 0), red may fall to 231 while green
// and blue may rise to 24. The primary colours used in the tests stay far apart under this.
bool near(const QColor& a, const QColor& b)
{
    const int tolerance = 24;
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

using vk::test::viewerWindows;

// Sends the press alone, without a release. sendEvent() returns after the window has handled it,
// so a change the key makes directly can be checked on the next line.
void press(QWidget* window, Qt::Key key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window, &down);
}

// Positive notches turn the wheel up. Qt counts in eighths of a degree, so a notch of 15 degrees
// is 120 and one notch down is -120.
void wheel(QWidget* window, int notches, QPointF at)
{
    QWheelEvent event(at, window->mapToGlobal(at), {}, QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &event);
}

void mouse(QWidget* window, QEvent::Type type, QPointF at, Qt::MouseButtons held = Qt::LeftButton)
{
    // Qt gives a move no button of its own; the buttons still down are passed separately in held.
    // A release names the left button, but the caller must pass NoButton as held because it is no
    // longer down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// Opens viewer windows on files in a folder of its own and cleans up after each test. The usual
// path is show(), which opens and settles a window, then keys, wheel or mouse, then settle() again
// where a new decode is expected.
class ViewerTest : public ::testing::Test {
protected:
    // The order counts: windows are closed, then running workers are waited for, then the events
    // they posted are handled. The folder, a member of the fixture, is destroyed only after all
    // this.
    void TearDown() override
    {
        vk::test::closeViewerWindows();
        // Decodes still running hold the pictures' files open inside the folder.
        QThreadPool::globalInstance()->waitForDone(WaitMs);
        QCoreApplication::processEvents();
    }

    // The viewer created by name, ShowFile called by name, the viewer deleted: the one window
    // it opened, at the given size, once its decode has settled.
    static ViewerWindow* show(const QString& path, QSize windowSize = {400, 400})
    {
        // Remembers the windows already open, so that the new one can be told apart from them.
        const QList<ViewerWindow*> before = viewerWindows();
        std::unique_ptr<QObject> viewer(createObject(QStringLiteral("ZQV10.clsZQVViewerA")));
        EXPECT_TRUE(QMetaObject::invokeMethod(viewer.get(), "ShowFile", Q_ARG(QString, path)));
        // Deleted before the windows are counted, so a window that depended on the viewer would be
        // missing below.
        viewer.reset();
        QList<ViewerWindow*> opened = viewerWindows();
        for (ViewerWindow* window : before)
            opened.removeOne(window);
        // Any number other than one is a failure and yields null, so callers must assert the
        // result before they use it.
        if (opened.size() != 1) {
            ADD_FAILURE() << "ShowFile opened " << opened.size() << " windows";
            return nullptr;
        }
        // Resized before the event loop runs, so the decode is made for this size. The sizes
        // expected throughout the tests assume 400 x 400.
        opened.front()->resize(windowSize);
        settle(opened.front());
        return opened.front();
    }

    static void settle(ViewerWindow* window)
    {
        // qWaitFor() runs the event loop while it polls, which lets the worker's result reach the
        // window. Failed files must end this wait too, since show() uses it for them as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isDecoding(); }, WaitMs)) << "the decode never ended";
    }

    // The files a test writes live here and must outlast its decodes.
    PictureFolder folder;
};

TEST_F(ViewerTest, EachShowFileByNameOpensAWindowThatOutlivesTheViewer)
{
    const QString path = folder.addJpeg(QStringLiteral("a.jpg"));
    std::unique_ptr<QObject> viewer(createObject(QStringLiteral("ZQV10.clsZQVViewerA")));
    ASSERT_TRUE(viewer);
    // The class name carries no "ZQV10." prefix; that belongs only to the name under which the
    // object is created.
    EXPECT_STREQ(viewer->metaObject()->className(), "clsZQVViewerA");
    // Shows the same file twice, so a window reused for a path already open would be noticed.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(QMetaObject::invokeMethod(viewer.get(), "ShowFile", Q_ARG(QString, path)));
    viewer.reset();
    // Carries out pending deferred deletes, so that a window about to be deleted with the viewer
    // would be gone before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QList<ViewerWindow*> windows = viewerWindows();
    ASSERT_EQ(windows.size(), 2);
    for (ViewerWindow* window : windows) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->parent(), nullptr);
    }
    // Closing one deletes it and leaves the other.
    QPointer<ViewerWindow> first = windows.front();
    first->close();
    // Closing only schedules the deletion; without this line the window would still exist at the
    // next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(viewerWindows().size(), 1);
}

// One picture and how it must appear in the 400 x 400 window that show() makes.
struct FittedCase {
    const char* name;
    // Makes the file inside the test and returns its path. It is a function because the folder
    // does not exist yet when the rows are built.
    QString (*make)(PictureFolder&);
    QColor colour;
    QSize decoded;    // in a 400 x 400 window
    QRectF shownRect; // where it is drawn there
    const char* title;
};

class ViewerFitTest : public ViewerTest, public ::testing::WithParamInterface<FittedCase> {};

TEST_P(ViewerFitTest, ShowsThePictureFittedToTheWindowDecodedAtTheShownSize)
{
    const FittedCase& c = GetParam();
    ViewerWindow* window = show(c.make(folder));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->message().isEmpty()) << qPrintable(window->message());
    EXPECT_TRUE(window->isFitting());
    EXPECT_EQ(window->image().size(), c.decoded);
    // The position may be off by one to allow for rounding, while the decoded size above must
    // match exactly.
    EXPECT_NEAR(window->imageRect().left(), c.shownRect.left(), 1);
    EXPECT_NEAR(window->imageRect().top(), c.shownRect.top(), 1);
    EXPECT_NEAR(window->imageRect().width(), c.shownRect.width(), 1);
    EXPECT_NEAR(window->imageRect().height(), c.shownRect.height(), 1);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));

    // The colour is checked twice, first in the decoded image and then in the painted window,
    // which tells a wrong decode from a picture drawn wrongly or in the wrong place.
    const QColor decoded = window->image().pixelColor(window->image().rect().center());
    EXPECT_TRUE(near(decoded, c.colour)) << qPrintable(decoded.name());
    const QColor painted = window->grab().toImage().pixelColor(c.shownRect.center().toPoint());
    EXPECT_TRUE(near(painted, c.colour)) << qPrintable(painted.name());
}

// The scale is the smaller of the two ratios and at most 1. For 800 x 600 it is 400 / 800 = 0.5,
// giving 400 x 300 with (400 - 300) / 2 = 50 free above. For 640 x 320 it is 0.625, and the title
// rounds 62.5 to 63%.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ViewerFitTest,
    ::testing::Values(
        FittedCase{"LandscapeJpeg", [](PictureFolder& f) { return f.addJpeg("wide.jpg", Qt::red, {800, 600}); },
                   Qt::red, {400, 300}, {0, 50, 400, 300}, "wide.jpg - 800 x 600 - 50%"},
        FittedCase{"PortraitJpeg", [](PictureFolder& f) { return f.addJpeg("tall.jpg", Qt::blue, {300, 600}); },
                   Qt::blue, {200, 400}, {100, 0, 200, 400}, "tall.jpg - 300 x 600 - 67%"},
        FittedCase{"Bmp", [](PictureFolder& f) { return f.addBmp("wide.bmp", Qt::green, {640, 320}); }, Qt::green,
                   {400, 200}, {0, 100, 400, 200}, "wide.bmp - 640 x 320 - 63%"},
        // Smaller than the window: shown pixel for pixel in the middle, not blown up.
        FittedCase{"SmallJpeg", [](PictureFolder& f) { return f.addJpeg("small.jpg", Qt::red, {40, 30}); },
                   Qt::red, {40, 30}, {180, 185, 40, 30}, "small.jpg - 40 x 30 - 100%"},
        FittedCase{"Gif", [](PictureFolder& f) { return f.addGif("dot.gif"); }, Qt::blue, {2, 2},
                   {199, 199, 2, 2}, "dot.gif - 2 x 2 - 100%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, AJpegTurnedByItsExifOrientationIsShownTurned)
{
    // Stored 800 x 400, red left, blue right; orientation 6 turns it a quarter clockwise.
    QImage stored(800, 400, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the image is encoded.
    QPainter(&stored).fillRect(0, 0, 400, 400, Qt::red);
    ViewerWindow* window = show(folder.addFile("turned.jpg", test::withExifOrientation(encoded(stored), 6)));
    ASSERT_TRUE(window);
    // The quarter turn swaps the sides to 400 x 800, and fitting then halves them to 200 x 400.
    EXPECT_EQ(window->pictureSize(), QSize(400, 800));
    ASSERT_EQ(window->image().size(), QSize(200, 400));
    EXPECT_NEAR(window->imageRect().width(), 200, 1);
    EXPECT_NEAR(window->imageRect().height(), 400, 1);
    // A clockwise quarter turn brings the left side to the top, so red fills the upper half and
    // blue the lower. Both points lie well away from the border at y = 200, where JPEG would mix
    // the colours.
    EXPECT_TRUE(near(window->image().pixelColor(100, 80), Qt::red));
    EXPECT_TRUE(near(window->image().pixelColor(100, 320), Qt::blue));
}

struct FailureCase {
    const char* name;
    // Returns the path to show, which need not name an existing file.
    QString (*make)(PictureFolder&);
    // Only a part of the message, looked for anywhere in it; the beginning with the file name is
    // checked separately.
    const char* reason;
};

class ViewerFailureTest : public ViewerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ViewerFailureTest, AFileThatCannotBeShownShowsWhyAndNoImage)
{
    const FailureCase& c = GetParam();
    const QString path = c.make(folder);
    // A failure still opens a window, because the reason is shown inside it.
    ViewerWindow* window = show(path);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->image().isNull());
    const QString expected = QStringLiteral("Cannot show %1: ").arg(QFileInfo(path).fileName());
    EXPECT_TRUE(window->message().startsWith(expected)) << qPrintable(window->message());
    EXPECT_TRUE(window->message().contains(QLatin1String(c.reason))) << qPrintable(window->message());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ViewerFailureTest,
    ::testing::Values(
        FailureCase{"Missing", [](PictureFolder& f) { return f.filePath("gone.jpg"); }, "does not exist"},
        FailureCase{"NulInTheName",
                    [](PictureFolder& f) {
                        // Cut at the NUL, the name would be that of a good picture.
                        return f.addFile("good.jpg", encoded(PictureFolder::noisyImage({20, 20}))) + QChar(0)
                            + QStringLiteral(".more");
                    },
                    "does not exist"},
        FailureCase{"NotAPicture", [](PictureFolder& f) { return f.addFile("text.jpg", "just some words"); },
                    "not a JPEG, BMP or GIF"},
        FailureCase{"TruncatedJpeg",
                    [](PictureFolder& f) {
                        // Half the bytes keep the start of a real JPEG but not all its image data,
                        // so this row tests a damaged picture and not a file of another type.
                        const QByteArray whole = encoded(PictureFolder::noisyImage({200, 200}));
                        return f.addFile("cut.jpg", whole.left(whole.size() / 2));
                    },
                    "damaged or incomplete"},
        FailureCase{"TooLargeToDecode",
                    [](PictureFolder& f) {
                        // A BMP header declaring 30000 x 30000 pixels over a few bytes.
                        QByteArray bmp = PictureFolder::bmpBytes(Qt::red, {2, 2});
                        // Little-endian bytes of 0x7530, which is 30000.
                        const char side[4] = {char(0x30), char(0x75), 0, 0};
                        // A BMP header stores the width at byte 18 and the height at byte 22, four
                        // bytes each. Replacing four bytes by four leaves the rest of the header
                        // in place.
                        bmp.replace(18, 4, side, 4);
                        bmp.replace(22, 4, side, 4);
                        return f.addFile("huge.bmp", bmp);
                    },
                    "too large to decode"},
        FailureCase{"Fifo",
                    [](PictureFolder& f) {
                        // Opening a FIFO for reading normally blocks until a writer appears, and
                        // none does here. The viewer has to notice the file type first, or the
                        // decode would not end and settle() would fail.
                        const QString path = f.filePath("pipe.jpg");
                        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                            ADD_FAILURE() << "mkfifo failed";
                        return path;
                    },
                    "not a regular file"},
        FailureCase{"Folder",
                    [](PictureFolder& f) {
                        // A folder with a picture's extension, so the name alone cannot reveal
                        // that it is not a file.
                        QDir(f.path()).mkdir("album.jpg");
                        return f.filePath("album.jpg");
                    },
                    "is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// Actions, one character each: a key, or 'w' / 'W' for a wheel notch up / down at the centre.
struct ZoomCase {
    const char* name;
    const char* actions;
    // Shown size relative to the picture's own: 0.5 is where each row starts, since 800 x 600 is
    // fitted into 400 x 400.
    double zoom;
    bool fitting;
    QSize decoded;
    // The end of the title. The leading space matters, because "140%" also ends in "40%".
    const char* percent;
};

class ViewerZoomTest : public ViewerTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ViewerZoomTest, ZoomingChangesTheScaleAndDecodesAtTheNewSize)
{
    const ZoomCase& c = GetParam();
    ViewerWindow* window = show(folder.addJpeg("photo.jpg", Qt::red, {800, 600}));
    ASSERT_TRUE(window);
    // Makes sure that the steps start from the fitted scale of 0.5, on which the expected numbers
    // rest.
    ASSERT_EQ(window->image().size(), QSize(400, 300));
    for (const char* a = c.actions; *a; ++a) {
        switch (*a) {
        case 'w': wheel(window, 1, {200, 200}); break;
        case 'W': wheel(window, -1, {200, 200}); break;
        case '+': press(window, Qt::Key_Plus); break;
        case '-': press(window, Qt::Key_Minus); break;
        case '1': press(window, Qt::Key_1); break;
        case '0': press(window, Qt::Key_0); break;
        }
    }
    // Settles once after the last action, so the decodes of steps in between need not finish.
    settle(window);
    EXPECT_NEAR(window->zoom(), c.zoom, 1e-9);
    EXPECT_EQ(window->isFitting(), c.fitting);
    EXPECT_EQ(window->image().size(), c.decoded);
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(c.percent))) << qPrintable(window->windowTitle());
}

// One step multiplies or divides by 1.25: 0.5 * 1.25 = 0.625 makes 800 x 600 into 500 x 375, and
// 0.5 / 1.25 = 0.4 makes it 320 x 240. Two steps up from 1 give 1.5625.
INSTANTIATE_TEST_SUITE_P(
    Steps, ViewerZoomTest,
    ::testing::Values(ZoomCase{"PlusKey", "+", 0.625, false, {500, 375}, " 63%"},
                      ZoomCase{"MinusKey", "-", 0.4, false, {320, 240}, " 40%"},
                      ZoomCase{"WheelUp", "w", 0.625, false, {500, 375}, " 63%"},
                      ZoomCase{"WheelDown", "W", 0.4, false, {320, 240}, " 40%"},
                      ZoomCase{"OneToOne", "1", 1.0, false, {800, 600}, " 100%"},
                      // Past the picture's own size the decode stays at its size.
                      ZoomCase{"BeyondOneToOne", "1++", 1.5625, false, {800, 600}, " 156%"},
                      ZoomCase{"FitAfterOneToOne", "10", 0.5, true, {400, 300}, " 50%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, DraggingPansAZoomedPictureNoFurtherThanItsEdges)
{
    ViewerWindow* window = show(folder.addJpeg("photo.jpg", Qt::red, {800, 600}));
    ASSERT_TRUE(window);
    press(window, Qt::Key_1);
    // At full size the picture is centred: (400 - 800) / 2 = -200 across and (400 - 600) / 2 =
    // -100 down.
    ASSERT_EQ(window->imageRect(), QRectF(-200, -100, 800, 600));
    mouse(window, QEvent::MouseButtonPress, {200, 200});
    // Moves by (-50, -30) from the press, and the picture follows by the same amount.
    mouse(window, QEvent::MouseMove, {150, 170});
    EXPECT_EQ(window->imageRect().topLeft(), QPointF(-250, -130));
    // Far beyond both limits. The left side stops at 400 - 800 = -400, where the right edge meets
    // the window's, and the top stops at 0.
    mouse(window, QEvent::MouseMove, {-1000, 1000});
    mouse(window, QEvent::MouseButtonRelease, {-1000, 1000}, Qt::NoButton);
    EXPECT_EQ(window->imageRect().topLeft(), QPointF(-400, 0)); // right edge and top edge reached
}

struct ScreenCase {
    const char* name;
    std::vector<Qt::Key> keys;
    // Sent before the keys, if there are any.
    bool doubleClick;
    // Looked at only if the window is still open.
    bool fullScreen;
    bool open;
};

class ViewerScreenTest : public ViewerTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ViewerScreenTest, FullScreenAndEscape)
{
    const ScreenCase& c = GetParam();
    // A guarded pointer, because some rows close the window and the test must then see it turn
    // null.
    QPointer<ViewerWindow> window = show(folder.addJpeg("photo.jpg"));
    ASSERT_TRUE(window);
    if (c.doubleClick)
        mouse(window, QEvent::MouseButtonDblClick, {100, 100});
    // Closing defers the deletion, so the window can still receive keys during the loop. The line
    // after it lets the deletion happen.
    for (Qt::Key key : c.keys)
        press(window, key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(!window.isNull(), c.open);
    if (window) {
        EXPECT_EQ(window->isFullScreen(), c.fullScreen);
    }
}

// Escape works in stages: in full screen it only leaves full screen, and otherwise it closes the
// window. The row with two Escapes goes through both stages.
INSTANTIATE_TEST_SUITE_P(
    Keys, ViewerScreenTest,
    ::testing::Values(ScreenCase{"F11", {Qt::Key_F11}, false, true, true},
                      ScreenCase{"F11Twice", {Qt::Key_F11, Qt::Key_F11}, false, false, true},
                      ScreenCase{"DoubleClick", {}, true, true, true},
                      ScreenCase{"EscapeLeavesFullScreen", {Qt::Key_F11, Qt::Key_Escape}, false, false, true},
                      ScreenCase{"EscapeCloses", {Qt::Key_Escape}, false, false, false},
                      ScreenCase{"SecondEscapeCloses", {Qt::Key_F11, Qt::Key_Escape, Qt::Key_Escape}, false,
                                 false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts the decode the window has queued, and nothing else, so no result can arrive yet.
void startScheduledDecode(ViewerWindow* window) { QCoreApplication::sendPostedEvents(window, QEvent::MetaCall); }

// Large enough for the quick small version and for a 1:1 decode that takes a while.
constexpr QSize LargeSize(2400, 1600);

TEST_F(ViewerTest, ALargePictureShowsAQuickSmallVersionBeforeTheSharpOne)
{
    ViewerWindow* window = show(folder.addJpeg("large.jpg", Qt::red, LargeSize));
    ASSERT_TRUE(window);
    // Fitting scales by 400 / 2400, so the sharp version is 400 wide and 1600 / 6 = 266.7, rounded
    // to 267, high. Comparing the whole list checks the order as well, and that nothing else was
    // delivered.
    EXPECT_EQ(window->deliveredSizes(), (QList<QSize>{{50, 33}, {400, 267}}));
    EXPECT_EQ(window->image().size(), QSize(400, 267));
}

TEST_F(ViewerTest, ADecodeSupersededByAZoomIsNotShown)
{
    ViewerWindow* window = show(folder.addJpeg("large.jpg", Qt::red, LargeSize));
    ASSERT_TRUE(window);
    // Asks for the full 2400 x 1600, a decode slow enough to be overtaken by the next key.
    press(window, Qt::Key_1);
    startScheduledDecode(window);
    ASSERT_TRUE(window->isDecoding());
    // Returns to the fitted size while the first decode is under way, so that decode's result is
    // no longer wanted.
    press(window, Qt::Key_0);
    settle(window);
    // The window may settle before the overtaken worker is done. Waiting for the pool and then
    // processing events lets the late result arrive, so the size check would show it if it had
    // been accepted.
    QThreadPool::globalInstance()->waitForDone(WaitMs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isFitting());
    EXPECT_EQ(window->image().size(), QSize(400, 267));
}

TEST_F(ViewerTest, ClosingWhileADecodeRunsIsSafe)
{
    QPointer<ViewerWindow> window = show(folder.addJpeg("large.jpg", Qt::red, LargeSize));
    ASSERT_TRUE(window);
    press(window, Qt::Key_1);
    startScheduledDecode(window);
    ASSERT_TRUE(window->isDecoding());
    window->close();
    // Deletes the window now, while the worker may still be decoding for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // The worker finishes after the window has gone; its result must reach nothing.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(WaitMs));
    // Handles whatever the worker posted, the moment at which a result sent to the deleted window
    // would do harm.
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewerWindows().isEmpty());
}

// The placing arithmetic at pixel ratios the offscreen screen does not have.
struct GeometryCase {
    const char* name;
    QSize picture;
    double ratio;                          // of a 400 x 400 window
    std::function<void(ViewerGeometry&)> act; // after fitting
    // Device pixels per picture pixel, so it depends on the ratio: an 800-wide picture drawn 400
    // wide at ratio 2 has zoom 1.
    double zoom;
    // In the window's own coordinates, not in device pixels.
    QRectF rect;
    // In device pixels, and no larger than the picture itself.
    QSize decode;
};

class ViewerGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ViewerGeometryTest, PlacesAndSizesThePictureInDevicePixels)
{
    const GeometryCase& c = GetParam();
    ViewerGeometry geometry;
    geometry.setPictureSize(c.picture);
    geometry.setViewport({400, 400}, c.ratio);
    // Rows that only test fitting leave the function empty, and calling an empty std::function
    // throws.
    if (c.act)
        c.act(geometry);
    EXPECT_NEAR(geometry.zoom(), c.zoom, 1e-9);
    EXPECT_EQ(geometry.pictureRect(), c.rect);
    EXPECT_EQ(geometry.decodeSize(), c.decode);
}

// At ratio 1.5 the window is 600 device pixels wide, so a width of 1200 gets zoom 0.5, decodes at
// 600 x 450 and covers 600 / 1.5 = 400 across. In the bounded row the width of 25600 is 800 * 32,
// centred at (400 - 25600) / 2 = -12600, while the decode stays at 800 x 600.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerGeometryTest,
    ::testing::Values(
        // Fitted at ratio 2 the window holds 800 device pixels across: the whole picture, sharp.
        GeometryCase{"FitAtRatio2", {800, 600}, 2.0, {}, 1.0, {0, 50, 400, 300}, {800, 600}},
        GeometryCase{"FitAtRatio1_5", {1200, 900}, 1.5, {}, 0.5, {0, 50, 400, 300}, {600, 450}},
        // Picture pixel (200, 100) is under (100, 100) before and after.
        GeometryCase{"ZoomKeepsTheAnchorStill", {800, 600}, 1.0,
                     [](ViewerGeometry& g) { g.zoomTo(1.0, {100, 100}); }, 1.0, {-100, 0, 800, 600}, {800, 600}},
        GeometryCase{"PanStopsAtTheEdges", {800, 600}, 1.0,
                     [](ViewerGeometry& g) {
                         // Without an anchor the zoom keeps the picture centred, here at (-200,
                         // -100). The pan then stops at 0 on the left and at 400 - 600 = -200 at
                         // the top.
                         g.zoomTo(1.0);
                         g.pan({1000, -1000});
                     },
                     1.0, {0, -200, 800, 600}, {800, 600}},
        // Smaller than the window: no pan, it stays centred.
        GeometryCase{"SmallPictureStaysCentred", {800, 600}, 1.0,
                     [](ViewerGeometry& g) {
                         // The picture shrinks to 200 x 150, which leaves (400 - 200) / 2 = 100 at
                         // the sides and (400 - 150) / 2 = 125 above and below. The pan must not
                         // change that.
                         g.zoomTo(0.25);
                         g.pan({50, 50});
                     },
                     0.25, {100, 125, 200, 150}, {200, 150}},
        GeometryCase{"ZoomIsBounded", {800, 600}, 1.0, [](ViewerGeometry& g) { g.zoomTo(1000.0); },
                     ViewerGeometry::MaximumZoom, {-12600, -9400, 25600, 19200}, {800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
