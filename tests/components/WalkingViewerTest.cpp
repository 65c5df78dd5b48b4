// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerWindow.h"
#include "components/viewer/clsZQVViewerA.h"
#include "platform/ObjectRegistry.h"
#include "tests/support/ViewerWindows.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace vk;
using vk::test::PictureFolder;

namespace {

// Opens four coloured JPEGs as a walk in a viewer window and checks what is shown after keys,
// wheel turns, a second walk and an unreadable file. The fixture writes the pictures and creates
// the viewer by name; walk opens the list and waits for decoding to end. The tests then send
// events straight to the window and compare its index, title and centre colour. The colour matters
// because index and title could move on while the old image stayed in view.
constexpr int WaitMs = 10000;
// Entry i is the colour of picture i, so a walk index also picks the expected colour while paths
// holds just these four files.
const QColor Colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

using vk::test::viewerWindows;

// Four pictures in four colours and sizes, walked from a viewer made by name.
class WalkingViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            paths << folder.addJpeg(QStringLiteral("p%1.jpg").arg(i), Colours[i], QSize(200 + 40 * i, 150));
        viewer.reset(qobject_cast<clsZQVViewerA*>(createObject(QStringLiteral("ZQV10.clsZQVViewerA"))));
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // viewer without checking it.
        ASSERT_TRUE(viewer);
    }
    void TearDown() override
    {
        // The windows go first, then the pool gets up to ten seconds to finish its tasks, and last
        // the events pending by then are served, all while the fixture's members still exist.
        vk::test::closeViewerWindows();
        QThreadPool::globalInstance()->waitForDone(WaitMs);
        QCoreApplication::processEvents();
    }
    // Calls ShowFiles by name with the current paths, so a test may change the list beforehand.
    // Returns null when the viewer has no walking window, which callers must check.
    ViewerWindow* walk(int index)
    {
        EXPECT_TRUE(QMetaObject::invokeMethod(viewer.get(), "ShowFiles", Q_ARG(QStringList, paths), Q_ARG(int, index)));
        ViewerWindow* window = viewer->walkingWindow();
        if (window) {
            window->resize(400, 300);
            settle(window);
        }
        return window;
    }
    // Serves events until neither the shown picture nor those decoded ahead are pending. A timeout
    // is recorded as a failure, but the test goes on.
    static void settle(ViewerWindow* window)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isDecoding() && !window->isDecodingAhead(); }, WaitMs));
    }
    // With no image the colour is invalid and reads as 0 in red, green and blue. Each entry of
    // Colours has a channel at 255, so near then fails as it should.
    static QColor centre(const ViewerWindow* window)
    {
        const QImage& image = window->image();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }
    // JPEG is lossy, so a channel may be off by up to 24. Red and yellow still differ by 255 in
    // green and cannot be confused.
    static bool near(const QColor& a, const QColor& b)
    {
        return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 && qAbs(a.blue() - b.blue()) <= 24;
    }

    PictureFolder folder;
    QStringList paths;
    // Declared last, so it is destroyed before the list and the folder it was given pictures from.
    std::unique_ptr<clsZQVViewerA> viewer;
};

// Angles follow Qt's wheel convention: 120 is one notch, positive away from the user. The handler
// has run by the time this returns.
void wheel(QWidget* window, int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The point is the centre of the 400 by 300 window that walk sets up.
    QWheelEvent event(QPointF(200, 150), window->mapToGlobal(QPointF(200, 150)), {}, QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &event);
}

TEST_F(WalkingViewer, KeysAndTheWheelStepThroughThePicturesAndTheTitleCountsThem)
{
    ViewerWindow* window = walk(1);
    ASSERT_TRUE(window);
    struct Step {
        const char* what;
        std::function<void(QWidget*)> input;
        int index;
    };
    // The inner lambda copies k because it runs long after this call has returned.
    const auto key = [](Qt::Key k) {
        return [k](QWidget* w) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(w, &press);
        };
    };
    // The rows share one window, so each starts at the index the row before left, beginning at 1;
    // reordering them changes the expected values. The two halves of -60 must add up to -120
    // before the walk moves from 0 to 1.
    const Step steps[] = {
        {"Right", key(Qt::Key_Right), 2},
        {"Space", key(Qt::Key_Space), 3},
        {"Space at the last stays", key(Qt::Key_Space), 3},
        {"Backspace", key(Qt::Key_Backspace), 2},
        {"Left", key(Qt::Key_Left), 1},
        {"Page Up", key(Qt::Key_PageUp), 0},
        {"Left at the first stays", key(Qt::Key_Left), 0},
        {"Page Down", key(Qt::Key_PageDown), 1},
        {"End", key(Qt::Key_End), 3},
        {"Home", key(Qt::Key_Home), 0},
        {"a notch towards the user", [](QWidget* w) { wheel(w, -120); }, 1},
        {"a notch away", [](QWidget* w) { wheel(w, 120); }, 0},
        {"half a notch", [](QWidget* w) { wheel(w, -60); }, 0},
        {"and another half", [](QWidget* w) { wheel(w, -60); }, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.input(window);
        settle(window);
        EXPECT_EQ(window->walkIndex(), s.index);
        EXPECT_EQ(window->fileName(), QStringLiteral("p%1.jpg").arg(s.index));
        // The title counts from one: index 2 reads as 3 of 4.
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - %1 of 4").arg(s.index + 1)))
            << qPrintable(window->windowTitle());
        EXPECT_TRUE(near(centre(window), Colours[s.index]));
        EXPECT_TRUE(window->isFitting()) << "each picture starts fitted";
    }
    // With Ctrl held the wheel zooms and stays on the picture.
    const double fitted = window->zoom();
    wheel(window, 120, Qt::ControlModifier);
    settle(window);
    EXPECT_EQ(window->walkIndex(), 1);
    EXPECT_GT(window->zoom(), fitted);
    EXPECT_FALSE(window->isFitting());
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(window, &right);
    EXPECT_TRUE(window->isFitting()) << "the next picture starts fitted again";
}

TEST_F(WalkingViewer, OneWindowServesEveryWalkAndShowFileStillOpensOneFileAlone)
{
    ViewerWindow* window = walk(0);
    ASSERT_TRUE(window);
    EXPECT_EQ(walk(3), window);
    EXPECT_EQ(window->walkIndex(), 3);
    EXPECT_EQ(window->size(), QSize(400, 300)) << "the window keeps its size";
    EXPECT_EQ(viewerWindows().size(), 1);

    ASSERT_TRUE(QMetaObject::invokeMethod(viewer.get(), "ShowFile", Q_ARG(QString, paths[2])));
    QList<ViewerWindow*> windows = viewerWindows();
    ASSERT_EQ(windows.size(), 2);
    // The list's order is not relied on: with the walking window taken out, the one left is the
    // window ShowFile opened. Its index of -1 means it is not on a walk.
    windows.removeOne(window);
    EXPECT_EQ(windows.front()->walkIndex(), -1);
    EXPECT_EQ(windows.front()->fileName(), QStringLiteral("p2.jpg"));
    EXPECT_FALSE(windows.front()->windowTitle().contains(QLatin1String(" of "))) << qPrintable(windows.front()->windowTitle());

    // Closed, the next walk opens a new window.
    window->close();
    // Deferred deletions wait for the event loop, so they are carried out here by hand. The window
    // pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(viewer->walkingWindow(), nullptr);
    ViewerWindow* again = walk(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->walkIndex(), 1);
}

TEST_F(WalkingViewer, ThePicturesBesideAreDecodedAheadSoAStepShowsOneAtOnce)
{
    ViewerWindow* window = walk(1);
    ASSERT_TRUE(window);
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(window, &press);
        // No event served yet: what is shown was ready before the step.
        EXPECT_FALSE(window->image().isNull()) << "index " << window->walkIndex();
        EXPECT_FALSE(window->isDecoding()) << "index " << window->walkIndex();
        EXPECT_TRUE(near(centre(window), Colours[window->walkIndex()]));
        // Lets the new neighbours finish decoding; without this the next step could find its
        // picture not ready.
        settle(window);
    }
    EXPECT_EQ(window->walkIndex(), 0);
}

TEST_F(WalkingViewer, APictureThatCannotBeShownSaysWhyAndTheWalkGoesOn)
{
    // Inserted at index 1, the broken file makes five entries and moves p1.jpg to index 2, which
    // is why the second step expects Colours[1].
    paths.insert(1, folder.addFile(QStringLiteral("broken.jpg"), QByteArray("not a picture")));
    ViewerWindow* window = walk(0);
    ASSERT_TRUE(window);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(window, &right);
    settle(window);
    EXPECT_TRUE(window->message().startsWith(QLatin1String("Cannot show broken.jpg"))) << qPrintable(window->message());
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(" - 2 of 5"))) << qPrintable(window->windowTitle());
    QApplication::sendEvent(window, &right);
    settle(window);
    EXPECT_TRUE(window->message().isEmpty());
    EXPECT_TRUE(near(centre(window), Colours[1]));
}

} // namespace
