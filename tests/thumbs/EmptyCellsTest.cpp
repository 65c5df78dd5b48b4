// SPDX-License-Identifier: MIT
#include "tests/thumbs/ThumbCellsFixture.h"

using namespace vk;

namespace {

using vk::test::Settings;

// Page 3 of the fixture's catalogue fills cells 1 to 11; cells 12 to 25 hold no picture.
class EmptyCells : public vk::test::ThumbCellsFixture {
protected:
    // Adds the mouse signals to the fixture's `events`, which also holds the focus steps, so one
    // list shows how they interleave. They are connected after the page is shown; tests that
    // compare the list after a focus move clear it first.
    void openOnPage3(const Settings& settings)
    {
        open(settings);
        showPage(3);
        auto* c = &control;
        QObject::connect(c, &ctlThumbViewA::OnThumbNailMouseDown,
                         [this](short& index, short& button, short&, float&, float&, FilePtr& file, qint32& thumb,
                                qint32& tag) {
                             // Written as cell, button, file, thumb, tag. The first is the cell
                             // pressed, while the last two tell of the selection: a right press on
                             // cell 14 with cell 4 selected gives "Down:14:2:none:4:53".
                             events << QStringLiteral("Down:%1:%2:%3:%4:%5")
                                           .arg(index)
                                           .arg(button)
                                           .arg(file ? file->Name() : QStringLiteral("none"))
                                           .arg(thumb)
                                           .arg(tag);
                         });
        QObject::connect(c, &ctlThumbViewA::OnThumbNailMouseUp,
                         [this](short& index, short& button, short&, float&, float&, FilePtr&, qint32&, qint32&) {
                             events << QStringLiteral("Up:%1:%2").arg(index).arg(button);
                         });
    }
};

TEST_F(EmptyCells, FocusOnAnEmptyCellPlaysNoSoundAndSoundsOffPlaysNone)
{
    // Each cell is tried with sounds on and off, so that only a picture with sounds on is expected
    // to play, and just once.
    const struct {
        const char* name;
        bool sounds;
        int cell;
        int played;
    } cases[] = {
        {"empty cell, sounds on", true, 12, 0},
        {"picture, sounds on", true, 3, 1},
        {"empty cell, sounds off", false, 12, 0},
        {"picture, sounds off", false, 3, 0},
    };
    openOnPage3({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control.setSounds(c.sounds);
        // Starting from another cell makes the next focus() a real move in each case; the sounds
        // are cleared after it so that only that move counts.
        focus(25); // away, empty too
        fakes.sound.played.clear();
        focus(c.cell);
        // The total and the count of focus sounds must agree, which rules out a sound of another
        // kind.
        EXPECT_EQ(int(fakes.sound.played.size()), c.played);
        EXPECT_EQ(playedFocusSounds(), c.played);
    }
}

// `played` is the number of sounds expected after the release; the press itself must be silent in
// each case.
struct RightPressCase {
    const char* name;
    Settings settings;
    bool magnifierOn;
    int played;
};

void PrintTo(const RightPressCase& c, std::ostream* os) { *os << c.name; }

class EmptyCellRightPress : public EmptyCells, public ::testing::WithParamInterface<RightPressCase> {};

// A right press on an empty cell selects nothing, shows neither the menu nor the magnifier,
// and reports the selection that was (no file); its release gives the focus back to that cell, whose
// steps run again (sound 101 only with sounds on).
TEST_P(EmptyCellRightPress, ShowsNothingAndTheReleaseReturnsToTheSelection)
{
    const RightPressCase& c = GetParam();
    openOnPage3(c.settings);
    focus(4);
    // Set straight in the state, after the selection is made, so the press meets the magnifier
    // mode already on or off.
    state().MagnifierOn = c.magnifierOn;
    events.clear();
    fakes.sound.played.clear();
    QTest::mousePress(cell(14), Qt::RightButton, {}, QPoint(20, 20));
    // Cell 4 loses the focus before the press is reported, yet the report still names its
    // selection, 4 and 53, beside an empty file.
    EXPECT_EQ(events, (QStringList{"Lost:pic0053.jpg", "Down:14:2:none:4:53"}));
    EXPECT_TRUE(cell(14)->hasFocus());
    EXPECT_TRUE(fakes.popupMenu.shown.isEmpty());
    EXPECT_FALSE(parts().picMagnifier->isVisible());
    EXPECT_TRUE(fakes.sound.played.isEmpty());

    events.clear();
    QTest::mouseRelease(cell(14), Qt::RightButton, {}, QPoint(20, 20));
    // Runs what is still pending, so that steps posted by the release are in the list before it is
    // compared.
    QCoreApplication::processEvents();
    // An empty cell reports losing the focus too, with no file.
    EXPECT_EQ(events, (QStringList{"Up:14:2", "Lost:none", "Image:8x8", "Got:pic0053.jpg:4"}));
    EXPECT_TRUE(cell(4)->hasFocus());
    EXPECT_EQ(int(fakes.sound.played.size()), c.played);
    EXPECT_EQ(playedFocusSounds(), c.played);
    EXPECT_TRUE(fakes.popupMenu.shown.isEmpty());
}

// The two differ in sounds alone. Menu and zoom are both on, so that neither stays away merely
// because it is switched off.
const Settings MenuAndZoom{.zoom = true, .menuThumbnail = true};
const Settings MenuZoomAndSounds{.sounds = true, .zoom = true, .menuThumbnail = true};

// Menu or magnifier mode, each with sounds on and off: the expected count follows the sounds
// setting and not the mode.
INSTANTIATE_TEST_SUITE_P(
    Cells, EmptyCellRightPress,
    ::testing::Values(RightPressCase{"MenuSoundsOn", MenuZoomAndSounds, false, 1},
                      RightPressCase{"MagnifierModeSoundsOn", MenuZoomAndSounds, true, 1},
                      RightPressCase{"MenuSoundsOff", MenuAndZoom, false, 0},
                      RightPressCase{"MagnifierModeSoundsOff", MenuAndZoom, true, 0}),
    [](const ::testing::TestParamInfo<RightPressCase>& info) { return std::string(info.param.name); });

TEST_F(EmptyCells, ARightPressOnAnEmptyCellBeforeAnySelectionMovesTheFocusNowhere)
{
    openOnPage3({.sounds = true, .menuThumbnail = true});
    QTest::mouseClick(cell(20), Qt::RightButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    // With nothing selected the report carries 0 for thumb and tag. No Lost or Got entry follows
    // the release, because there is no cell to give the focus back to, so it stays on cell 20.
    EXPECT_EQ(events, (QStringList{"Down:20:2:none:0:0", "Up:20:2"}));
    EXPECT_TRUE(cell(20)->hasFocus());
    EXPECT_TRUE(fakes.popupMenu.shown.isEmpty());
    EXPECT_TRUE(fakes.sound.played.isEmpty());
}

} // namespace
