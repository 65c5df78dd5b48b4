// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "core/ControlServices.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeldWorkers.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// A host window holding a control, both on the heap, as a host makes them: either may be
// destroyed by what happens inside the control's own yields.
class ControlLifetime : public ::testing::Test {
public:
    void SetUp() override
    {
        folder.addJpegs(Pictures);
        window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The desktop's own pointer, so that a busy cursor left behind would show.
        Services services = fakes.services();
        services.pointer = nullptr;
        control = new ctlThumbViewA(services, window);
        control->InitProperties();
        window->show();
    }
    void TearDown() override
    {
        waiting.stop();
        held.reset();
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Scans from inside the event loop, as a host's handler does, and lets whatever was
    // deferred run once the page is shown.
    void scan()
    {
        // The zero timer fires only once the loop runs, so setPath and its yields happen inside a
        // handler. The lambda touches only the folder and the loop after setPath returns, because
        // the control may be gone by then.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            control->setPath(folder.path());
            loop.quit();
        });
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Holds the worker threads, so that the page being shown waits for its thumbnails, and deletes
    // the control from a timer served during that wait, once the page's cells are cleared.
    void deleteWhileThePageWaits()
    {
        held = std::make_unique<test::HeldWorkers>(control->behaviours().services.workers());
        QObject::disconnect(&waiting, nullptr, nullptr, nullptr);
        QObject::connect(&waiting, &QTimer::timeout, [this] {
            if (!control->behaviours().parts.picThumbNail[1]->Tag().isEmpty())
                return;
            waiting.stop();
            held->release();
            delete control.data();
        });
        waiting.start(1);
    }

    static constexpr int Pictures = 30;
    FakeServices fakes;
    PictureFolder folder;
    QPointer<QWidget> window;
    QPointer<ctlThumbViewA> control;
    QTimer waiting;
    std::unique_ptr<test::HeldWorkers> held;
};

TEST_F(ControlLifetime, DestroyedDuringTheScanEndsTheScanAtOnce)
{
    const struct {
        const char* name;
        std::function<void(ControlLifetime&)> destroy;
    } cases[] = {
        {"host window closed", [](ControlLifetime& t) { t.window->close(); }},
        {"control deleted later from a handler run in the scan's yield",
         [](ControlLifetime& t) { QTimer::singleShot(0, [&t] { t.control->deleteLater(); }); }},
        {"control deleted at once", [](ControlLifetime& t) { delete t.control.data(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already made one control, so it is replaced before the first case too.
        TearDown();
        SetUp();
        int filesSeen = 0;
        QObject::connect(control.data(), &ctlThumbViewA::WhileProcessing, control.data(), [&](FilePtr&) {
            // Equality makes the destruction run once, even if a fourth file is still announced.
            if (++filesSeen == 3)
                c.destroy(*this);
        });
        int afterProcessing = 0;
        QObject::connect(control.data(), &ctlThumbViewA::AfterProcessing, control.data(), [&] { ++afterProcessing; });
        scan();
        EXPECT_TRUE(control.isNull());
        // The handler acts on the third file. A case that only queues a timer takes effect in a
        // later yield, so one more file may be seen: 3 or 4, far from all 30.
        EXPECT_LE(filesSeen, 4) << "the scan went on after its control was gone";
        EXPECT_EQ(afterProcessing, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor outlived its control";
    }
}

TEST_F(ControlLifetime, DestroyedDuringAPageEndsThePaintAtOnce)
{
    const struct {
        const char* name;
        std::function<void(ControlLifetime&)> destroy;
    } cases[] = {
        {"deleted later from the page event", [](ControlLifetime& t) { t.control->deleteLater(); }},
        {"deleted at once from the page event", [](ControlLifetime& t) { delete t.control.data(); }},
        {"deleted at once from a handler run in the paint's yield",
         [](ControlLifetime& t) { QTimer::singleShot(0, [&t] { delete t.control.data(); }); }},
        {"host window closed from a handler run in the paint's yield",
         [](ControlLifetime& t) { QTimer::singleShot(0, [&t] { t.window->close(); }); }},
        {"deleted at once from a handler run while the page waits for its thumbnails",
         [](ControlLifetime& t) { t.deleteWhileThePageWaits(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        scan();
        ASSERT_FALSE(control.isNull());
        QObject::connect(control.data(), &ctlThumbViewA::OnPageSelection, control.data(), [&](qint32&) { c.destroy(*this); });
        // The next-page button, as a user would press it: its handler is inside the paint.
        GraphicalButton* next = control->behaviours().parts.cmdPageNavigator[1];
        QTest::mouseClick(next, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(control.isNull());
    }
}

TEST_F(ControlLifetime, DestroyedWhileItsMessageIsShownEndsTheHandler)
{
    scan();
    ASSERT_FALSE(control.isNull());
    // The control dies while its own key handler is still waiting for the message box to return.
    fakes.messageBox.onShow = [this](const test::MessageBoxCall&) { delete control.data(); };
    TextBox* box = control->behaviours().parts.txtGoToPage;
    // 99 lies beyond the last page of 30 pictures, so Return brings up the message.
    box->setText(QStringLiteral("99"));
    QTest::keyClick(box, Qt::Key_Return);
    // Fatal on failure, because first() below needs a non-empty list. From here on only the fakes
    // and the guarded pointer are used, as the text box died with the control.
    ASSERT_EQ(fakes.messageBox.calls.size(), 1);
    EXPECT_EQ(fakes.messageBox.calls.first().prompt, QStringLiteral("Invalid page"));
    EXPECT_TRUE(control.isNull());
}

} // namespace
