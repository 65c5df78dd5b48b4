// SPDX-License-Identifier: MIT
#include "tests/thumbs/ThumbCellsFixture.h"

#include <QFocusEvent>

using namespace vk;

namespace {

using ThumbCells = vk::test::ThumbCellsFixture;

// Another top-level window, as a dialog or another application's window would be.
class OtherWindow {
public:
    OtherWindow() { window.resize(200, 100); }
    // Makes the other window active, so the control's window is not.
    bool takeActivation()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    QWidget window;
};

bool activate(QWidget& control)
{
    control.activateWindow();
    return QTest::qWaitForWindowActive(&control);
}

// Cell 5 of page 1 selected with sounds on; then only the given focus events arrive.
TEST_F(ThumbCells, FocusThatLeavesTheWindowForAWhileRunsNoFocusSteps)
{
    const Qt::FocusReason reasons[] = {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason};
    open({.sounds = true});
    focus(5);
    const QRect grown = cell(5)->geometry();
    for (Qt::FocusReason reason : reasons) {
        SCOPED_TRACE(int(reason));
        events.clear();
        const int sounds = playedFocusSounds();
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(cell(5), &out);
        EXPECT_TRUE(events.isEmpty()) << events.join(',').toStdString();
        EXPECT_EQ(cell(5)->geometry(), grown) << "the cell stays marked";
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(cell(5), &in);
        EXPECT_TRUE(events.isEmpty()) << events.join(',').toStdString();
        EXPECT_EQ(playedFocusSounds(), sounds);
    }
    // The next real move runs the steps of both cells once.
    focus(6);
    EXPECT_EQ(events, (QStringList{"Lost:pic0005.jpg", "Image:8x8", "Got:pic0006.jpg:5"}));
}

TEST_F(ThumbCells, AWindowThatBecomesActiveAgainLeavesItsCellAsItWas)
{
    open({.sounds = true});
    focus(5);
    events.clear();
    const int sounds = playedFocusSounds();
    OtherWindow dialog;
    ASSERT_TRUE(dialog.takeActivation());
    ASSERT_TRUE(activate(control));
    EXPECT_TRUE(cell(5)->hasFocus());
    EXPECT_TRUE(events.isEmpty()) << events.join(',').toStdString();
    EXPECT_EQ(playedFocusSounds(), sounds);
    EXPECT_TRUE(parts().Border->isVisibleTo(parts().picThumbContainer1));
}

// While the window is inactive a SetFocus only names the part that will have the focus: the
// steps run when the window is active again, the old cell's before the new part's.
TEST_F(ThumbCells, FocusMovedWhileTheWindowWasInactiveRunsTheStepsOnReturn)
{
    open({.sounds = true});
    const QRect onTheGrid = cell(5)->geometry();
    focus(5);
    events.clear();
    const int sounds = playedFocusSounds();
    OtherWindow dialog;
    ASSERT_TRUE(dialog.takeActivation());
    cell(9)->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(activate(control));
    EXPECT_EQ(events, (QStringList{"Lost:pic0005.jpg", "Image:8x8", "Got:pic0009.jpg:5"}));
    EXPECT_EQ(playedFocusSounds(), sounds + 1);
    EXPECT_EQ(cell(5)->geometry(), onTheGrid);

    // The same when the focus went to a part that is not a cell.
    ASSERT_TRUE(dialog.takeActivation());
    parts().txtGoToPage->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(activate(control));
    EXPECT_EQ(events.last(), QStringLiteral("Lost:pic0009.jpg"));
    EXPECT_FALSE(parts().Border->isVisibleTo(parts().picThumbContainer1));
}

TEST_F(ThumbCells, TheGoToBoxSelectsItsTextOnlyWhenTheFocusMovesToIt)
{
    open();
    TextBox* box = parts().txtGoToPage;
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->SelLength(), 1) << "a move selects the page number";
    box->setText(QStringLiteral("12"));
    box->setSelStart(1);
    OtherWindow dialog;
    ASSERT_TRUE(dialog.takeActivation());
    ASSERT_TRUE(activate(control));
    QCoreApplication::processEvents();
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->SelStart(), 1) << "the caret stays where the user left it";
}

} // namespace
