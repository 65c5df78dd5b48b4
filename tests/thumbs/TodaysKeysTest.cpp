// SPDX-License-Identifier: MIT
// The keys of today's viewers, a host's option: Up and Down by a row within the page, Enter to
// open, Escape to leave magnifier mode, and a toolbar button that shows the mode. Without the
// option these keys do what they always did.
#include "tests/thumbs/ThumbCellsFixture.h"

#include "platform/Toolbar.h"

using namespace vk;
using vk::test::RecordingViewer;

namespace {

void todaysKeys(ThumbnailSettings& settings) { settings.modernKeys = true; }

class TodaysKeys : public vk::test::ThumbCellsFixture {
protected:
    TodaysKeys() : ThumbCellsFixture(&todaysKeys) {}
    int focusedCell()
    {
        for (int k = 1; k <= 25; ++k) {
            if (cell(k)->hasFocus())
                return k;
        }
        return 0;
    }
    void pressAndServe(int k, Qt::Key key)
    {
        pressKey(k, key);
        QCoreApplication::processEvents();
    }
    Toolbar& toolbar() { return *parts().tbThumbToolbar; }
    MenuEntry& magnifierEntry() { return *parts().mnuThumbNailPreviewMagnifier; }
};

class PlainKeys : public vk::test::ThumbCellsFixture {};

struct RowCase {
    const char* name;
    qint32 page;
    int from;
    Qt::Key key;
    int to;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowMoves : public TodaysKeys, public ::testing::WithParamInterface<RowCase> {};

// The page stays as it is, nothing is posted, and the focus lands where the arrow points.
TEST_P(RowMoves, UpAndDownMoveTheFocusARowWithinThePage)
{
    const RowCase& c = GetParam();
    open();
    showPage(c.page);
    focus(c.from);
    const qint32 page = state().CurrentPage;
    events.clear();
    pressAndServe(c.from, c.key);
    EXPECT_EQ(focusedCell(), c.to);
    EXPECT_EQ(state().CurrentPage, page);
    EXPECT_TRUE(fakes.keySender.keys.isEmpty());
    const short code = c.key == Qt::Key_Up ? 38 : 40;
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), QStringLiteral("KeyDown:%1:%2:0").arg(c.from).arg(code)) << "the key is reported first";
    if (c.to != c.from) {
        EXPECT_EQ(state().SelectedCell, c.to);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RowMoves,
    ::testing::Values(RowCase{"UpFromTheMiddle", 1, 13, Qt::Key_Up, 8}, RowCase{"DownFromTheMiddle", 1, 13, Qt::Key_Down, 18},
                      RowCase{"UpOnTheTopRowStays", 1, 4, Qt::Key_Up, 4},
                      RowCase{"DownOnTheBottomRowStays", 1, 22, Qt::Key_Down, 22},
                      // Page 3 holds pictures 1 to 11: below them the focus goes to the last.
                      RowCase{"DownPastTheLastPictureGoesToIt", 3, 8, Qt::Key_Down, 11},
                      RowCase{"DownFromTheLastRowOfPicturesStays", 3, 11, Qt::Key_Down, 11},
                      RowCase{"UpFromThePartRow", 3, 11, Qt::Key_Up, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter and the keypad's Enter open the selected picture, on the first and last cells too,
// where the arrows' map turns the page.
TEST_F(TodaysKeys, EnterOpensTheSelectedPictureInTheViewer)
{
    open();
    for (const auto& [k, key] : {std::pair{7, Qt::Key_Return}, std::pair{1, Qt::Key_Enter}, std::pair{25, Qt::Key_Return}}) {
        RecordingViewer::shown().clear();
        focus(k);
        const QString path = state().CurrentFile->Path();
        pressAndServe(k, key);
        EXPECT_EQ(RecordingViewer::shown(), QStringList{path}) << "cell " << k;
        EXPECT_EQ(state().CurrentPage, 1) << "cell " << k;
        EXPECT_EQ(focusedCell(), k);
    }
    EXPECT_TRUE(fakes.keySender.keys.isEmpty());
}

TEST_F(TodaysKeys, EscapeLeavesTheMagnifierAndItsModeAndTheButtonShowsTheMode)
{
    open({.zoom = true});
    EXPECT_FALSE(toolbar().isButtonPressed(ToolbarKey::Magnifier));
    toolbar().clickButton(ToolbarKey::Magnifier);
    ASSERT_TRUE(state().MagnifierOn);
    EXPECT_TRUE(toolbar().isButtonPressed(ToolbarKey::Magnifier));

    // Escape in a cell, the magnifier not shown: the mode and its entry go back to off.
    focus(9);
    pressAndServe(9, Qt::Key_Escape);
    EXPECT_FALSE(state().MagnifierOn);
    EXPECT_FALSE(toolbar().isButtonPressed(ToolbarKey::Magnifier));
    EXPECT_FALSE(magnifierEntry().Checked());
    EXPECT_EQ(magnifierEntry().Caption(), QStringLiteral("&Magnifier On"));

    // Space shows the magnifier in magnifier mode (its entry untouched); Escape in it hides it
    // and gives the focus back to the cell.
    pressAndServe(9, Qt::Key_Space);
    ASSERT_TRUE(parts().picMagnifier->isVisible());
    EXPECT_TRUE(toolbar().isButtonPressed(ToolbarKey::Magnifier));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(parts().picMagnifier, &escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(parts().picMagnifier->isVisible());
    EXPECT_FALSE(state().MagnifierOn);
    EXPECT_FALSE(toolbar().isButtonPressed(ToolbarKey::Magnifier));
    EXPECT_EQ(focusedCell(), 9);
    EXPECT_EQ(magnifierEntry().Caption(), QStringLiteral("&Magnifier On"));

    // A refresh ends the mode, and the button goes up with it.
    toolbar().clickButton(ToolbarKey::Magnifier);
    ASSERT_TRUE(toolbar().isButtonPressed(ToolbarKey::Magnifier));
    control.behaviours().RefreshFolder();
    EXPECT_FALSE(state().MagnifierOn);
    EXPECT_FALSE(toolbar().isButtonPressed(ToolbarKey::Magnifier));
}

// Without the option Up, Down and Escape do nothing of their own, and the button is a plain one.
TEST_F(PlainKeys, UpDownAndEscapeDoNothingAndTheButtonStaysUp)
{
    open({.zoom = true});
    parts().tbThumbToolbar->clickButton(ToolbarKey::Magnifier);
    ASSERT_TRUE(state().MagnifierOn);
    focus(13);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape}) {
        pressKey(13, key);
        QCoreApplication::processEvents();
        EXPECT_TRUE(cell(13)->hasFocus()) << key;
    }
    EXPECT_TRUE(state().MagnifierOn);
    EXPECT_FALSE(parts().tbThumbToolbar->isButtonPressed(ToolbarKey::Magnifier));
    EXPECT_TRUE(fakes.keySender.keys.isEmpty());
    EXPECT_TRUE(RecordingViewer::shown().isEmpty());
}

} // namespace
