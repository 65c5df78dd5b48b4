// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerWindow.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "tests/support/ViewerWindows.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// How long the window manager and the server may take to activate a window or deliver a key.
constexpr int DeliveredMs = 10000;

using vk::test::viewerWindows;

// A real key press through the X server, to whichever window has the keyboard focus.
bool typeKey(const char* key) { return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(key)}) == 0; }

// A shown, active control on 30 pictures whose previews walk the catalogue in one viewer window.
class WalkingViewerOnDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (tests/x11/run-on-own-x-server.sh starts one)";
        folder.addJpegs(30);
        Services services = fakes.services();
        services.thumbnails.viewerWalksCatalogue = true;
        control = std::make_unique<ctlThumbViewA>(services);
        control->move(40, 40);
        control->show();
        activate(control.get());
        control->setPath(folder.path());
    }
    void TearDown() override
    {
        vk::test::closeViewerWindows();
    }
    static void activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, DeliveredMs));
    }
    ViewerWindow* preview(qint32 tag)
    {
        control->behaviours().state.CurrentFile = control->GetFileFromPicArray(tag);
        control->behaviours().parts.mnuThumbNailPreview->trigger();
        const QList<ViewerWindow*> windows = viewerWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    static bool walksTo(ViewerWindow* window, const char* key, int index)
    {
        return typeKey(key) && QTest::qWaitFor([&] { return window->walkIndex() == index; }, DeliveredMs);
    }

    FakeServices fakes;
    PictureFolder folder;
    std::unique_ptr<ctlThumbViewA> control;
};

TEST_F(WalkingViewerOnDesktop, ThePreviewWindowTakesTheKeysAndComesBackToTheFrontForTheNextPreview)
{
    ViewerWindow* window = preview(4);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, DeliveredMs)) << "the viewer takes the focus";
    EXPECT_EQ(window->walkIndex(), 3);
    EXPECT_TRUE(walksTo(window, "Right", 4));
    EXPECT_TRUE(walksTo(window, "space", 5));
    EXPECT_TRUE(walksTo(window, "End", 29));
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1String(" - 30 of 30"))) << qPrintable(window->windowTitle());
    EXPECT_TRUE(walksTo(window, "Home", 0));
    EXPECT_TRUE(walksTo(window, "Next", 1)); // Page Down

    // Back in the control, the next preview reuses the window and brings it to the keys again.
    activate(control.get());
    EXPECT_EQ(preview(10), window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, DeliveredMs)) << "the reused viewer takes the focus again";
    EXPECT_EQ(window->walkIndex(), 9);
    EXPECT_TRUE(walksTo(window, "BackSpace", 8));
    ASSERT_TRUE(typeKey("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([] { return viewerWindows().isEmpty(); }, DeliveredMs)) << "Escape closes it";
}

} // namespace
