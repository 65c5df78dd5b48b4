// SPDX-License-Identifier: MIT
// Today's keys pressed on the X server's keyboard: the focus moves a row with Up and Down, and
// Escape leaves magnifier mode and its toolbar button goes up. Without the option the same keys
// leave the focus and the mode as they are.
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "platform/PropertyBag.h"
#include "platform/Toolbar.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "tests/x11/ActiveControl.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

constexpr int ArriveMs = 5000;

class RealKeysTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (tests/x11/run-on-own-x-server.sh starts one)";
        folder.addJpegs(12);
        Services services = fakes.services();
        services.thumbnails.modernKeys = GetParam();
        control = std::make_unique<ctlThumbViewA>(services);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("Zoom"), true);
        ASSERT_TRUE(vk::test::showActive(*control, bag));
        control->setPath(folder.path());
        QObject::connect(control.get(), &ctlThumbViewA::OnThumbNailKeyUp,
                         [this](short& index, short& code, short&, FilePtr&, qint32&, qint32&) {
                             keyUps << QStringLiteral("%1:%2").arg(index).arg(code);
                         });
    }
    void TearDown() override { control.reset(); }

    ConstituentParts& parts() { return control->behaviours().parts; }
    ControlState& state() { return control->behaviours().state; }
    PictureBox* cell(int k) { return parts().picThumbNail[size_t(k)]; }
    static bool press(const char* key)
    {
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(key)}) == 0;
    }

    FakeServices fakes;
    PictureFolder folder;
    std::unique_ptr<ctlThumbViewA> control;
    QStringList keyUps;
};

TEST_P(RealKeysTest, UpDownAndEscapeFromTheKeyboard)
{
    const bool todaysKeys = GetParam();
    cell(8)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return cell(8)->hasFocus(); }, ArriveMs));

    // The focus moves after the key's own handling, as the arrows' posted Tab moves it.
    ASSERT_TRUE(press("Down"));
    const int down = todaysKeys ? 12 : 8; // page 1 holds pictures 1 to 12: Down from 8 goes to the last
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyUps.size() == 1 && cell(down)->hasFocus(); }, ArriveMs));
    EXPECT_EQ(state().SelectedCell, down);

    ASSERT_TRUE(press("Up"));
    const int up = todaysKeys ? 7 : 8;
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyUps.size() == 2 && cell(up)->hasFocus(); }, ArriveMs));
    EXPECT_EQ(state().SelectedCell, up);

    parts().tbThumbToolbar->clickButton(ToolbarKey::Magnifier);
    ASSERT_TRUE(state().MagnifierOn);
    ASSERT_TRUE(press("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return keyUps.size() == 3; }, ArriveMs));
    EXPECT_EQ(state().MagnifierOn, !todaysKeys);
    EXPECT_FALSE(parts().tbThumbToolbar->isButtonPressed(ToolbarKey::Magnifier));
}

INSTANTIATE_TEST_SUITE_P(Keys, RealKeysTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Today" : "AsDesigned"; });

} // namespace
