// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/ColourValue.h"
#include "platform/InputTranslation.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ScopedClass.h"
#include "tests/thumbs/RecordingViewer.h"
#include "tests/thumbs/ThumbCellsFixture.h"
#include "thumbs/ThumbDrag.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;
using vk::test::RecordingViewer;
using vk::test::Settings;

namespace {

using ThumbCells = vk::test::ThumbCellsFixture;
using vk::test::focusSound;

constexpr short CodeTab = 9;
constexpr short MaskShift = 1;

// Focus -------------------------------------------------------------------------------------

TEST_F(ThumbCells, FocusSelectsMarksAndReportsTheCellWithThePreviousSelectionStillSet)
{
    open({.sounds = true});
    focus(3);
    // The picture is announced before the focus event. The 0 at the end is the selection from
    // before, when no cell had been chosen yet.
    EXPECT_EQ(events, (QStringList{"Image:8x8", "Got:pic0003.jpg:0"}));
    EXPECT_EQ(state().SelectedCell, 3);
    EXPECT_EQ(state().SelectedTag, 3);
    ASSERT_TRUE(state().CurrentFile);
    EXPECT_EQ(parts().StatusBar1->panelText(1), QStringLiteral("pic0003.jpg"));
    // In pixels: cell 3 lies at 288, 7, 133 x 120; it grows 30 twips (2 pixels) at top and
    // left, and the mark reaches 50 twips beyond the grown cell.
    EXPECT_EQ(cell(3)->geometry(), QRect(286, 5, 135, 122));
    EXPECT_TRUE(parts().Border->isVisibleTo(parts().picThumbContainer1));
    // 50 twips are 3.3 pixels, so the mark starts 3 pixels outside the grown cell: 286 - 3 = 283
    // and 5 - 3 = 2. Both sides together are 100 twips, or 6.7 pixels, which gives 135 + 7 = 142
    // and 122 + 7 = 129.
    EXPECT_EQ(parts().Border->geometry(), QRect(283, 2, 142, 129));
    EXPECT_EQ(playedFocusSounds(), 1);
    EXPECT_TRUE(parts().StatusBar1->panelText(3).endsWith(QStringLiteral("Selected : 3 of 3")));

    events.clear();
    focus(5);
    // The old cell reports its loss with its own file before the new one reports anything, and the
    // new cell's event still carries 3.
    EXPECT_EQ(events, (QStringList{"Lost:pic0003.jpg", "Image:8x8", "Got:pic0005.jpg:3"}));
    EXPECT_EQ(cell(3)->geometry(), QRect(288, 7, 133, 120)) << "shrunk back";
    EXPECT_EQ(state().SelectedCell, 5);
}

TEST_F(ThumbCells, FocusOnAnEmptyCellClearsTheFileAndKeepsTheSelection)
{
    open();
    showPage(3);
    focus(4);
    events.clear();
    focus(12); // page 3 fills cells 1 to 11
    // Cell 4 of page 3 holds picture 53, so cells 1 to 11 hold 50 to 60. An empty cell raises
    // neither the image event nor the got-focus event.
    EXPECT_EQ(events, (QStringList{"Lost:pic0053.jpg"}));
    EXPECT_FALSE(state().CurrentFile);
    // After this, SelectedCell and SelectedTag still describe cell 4 although CurrentFile is null.
    // Code that needs a picture has to test the file and not the cell number.
    EXPECT_EQ(state().SelectedCell, 4);
    EXPECT_EQ(state().SelectedTag, 53);
    EXPECT_FALSE(parts().Border->isVisibleTo(parts().picThumbContainer1));
    // Cell 5 was never focused, so its width is that of a cell which has not grown.
    EXPECT_EQ(cell(4)->Width(), cell(5)->Width()) << "the old cell shrank back";
}

TEST_F(ThumbCells, AGrownCellShrinksBackEvenWhenThePageLeftItEmpty)
{
    open();
    const QRect onTheGrid = cell(20)->geometry();
    focus(20);
    // If the cell had not grown, the comparison at the end would pass without proving anything.
    ASSERT_NE(cell(20)->geometry(), onTheGrid);
    showPage(3); // cell 20 is empty there
    focus(2);
    // Cell 20 has no picture by now, so shrinking must not depend on the cell still having a file.
    EXPECT_EQ(cell(20)->geometry(), onTheGrid);
}

TEST_F(ThumbCells, APictureThatCannotBeLoadedRaisesNoImageButStillSelects)
{
    open();
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("pic0002.jpg"))));
    // A named pipe keeps the path in existence without being a picture file. A plain open for
    // reading would wait for a writer, so a loader that tried it would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pic0002.jpg"))).constData(), 0644), 0);
    focus(2);
    // The image event is missing, but the cell still gets its focus event and becomes the
    // selection, and no message is shown.
    EXPECT_EQ(events, (QStringList{"Got:pic0002.jpg:0"}));
    EXPECT_EQ(state().SelectedCell, 2);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

// Keys --------------------------------------------------------------------------------------

struct KeyCase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Page and cell where the key is pressed; pageAfter is the page expected once it has been
    // handled.
    qint32 page;
    int cell;
    Settings settings;
    qint32 pageAfter;
    // Key code and shift bits of each key handed to the key sender, in order.
    QList<QPair<short, short>> posted;
    int bookmarksAsked;
    QStringList popups;
    // Expected both for the magnifier being visible and for the mode flag, which Space changes
    // together.
    bool magnifier;
};

// GoogleTest finds this by argument lookup and prints the name when a case fails, in place of the
// raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ThumbCellKeys : public ThumbCells, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ThumbCellKeys, KeyMap)
{
    const KeyCase& k = GetParam();
    open(k.settings);
    showPage(k.page);
    focus(k.cell);
    pressKey(k.cell, k.key, k.modifiers);
    EXPECT_EQ(state().CurrentPage, k.pageAfter);
    // A move to the neighbouring cell is made by sending Tab or Shift+Tab through the key sender.
    // The test therefore checks the keys sent, not where the focus ends up.
    EXPECT_EQ(fakes.keySender.keys, k.posted);
    EXPECT_EQ(fakes.inputBox.calls.size(), k.bookmarksAsked);
    EXPECT_EQ(fakes.popupMenu.shown, k.popups);
    EXPECT_EQ(parts().picMagnifier->isVisible(), k.magnifier);
    EXPECT_EQ(state().MagnifierOn, k.magnifier);
}

// These constants stay above the instantiation that uses them, because objects in one source file
// are initialised in the order of their definition.
const QPair<short, short> Tab{CodeTab, 0};
const QPair<short, short> BackTab{CodeTab, MaskShift};
const Settings Bookmarking{.tabBookmarks = true};
const Settings Menus{.menuThumbnail = true};
const Settings Zooming{.zoom = true};

// Arrows at the edge of a page both send a key and turn the page: Left on cell 1 of page 2 sends
// Shift+Tab and ends on page 1. Enter on cell 25 of page 2 turns to page 3 and sends nothing. The
// row for the last page uses cell 11, the last one filled there. The bookmark question is separate
// from the move, so Ctrl+Left does both, while adding Shift leaves only the move.
INSTANTIATE_TEST_SUITE_P(
    Cells, ThumbCellKeys,
    ::testing::Values(
        KeyCase{"LeftOnCell1TurnsBackThenMovesBack", Qt::Key_Left, {}, 2, 1, {}, 1, {BackTab}, 0, {}, false},
        KeyCase{"LeftOnCell5MovesBack", Qt::Key_Left, {}, 2, 5, {}, 2, {BackTab}, 0, {}, false},
        KeyCase{"RightOnCell5MovesOn", Qt::Key_Right, {}, 1, 5, {}, 1, {Tab}, 0, {}, false},
        KeyCase{"RightOnCell25MovesOnThenTurns", Qt::Key_Right, {}, 1, 25, {}, 2, {Tab}, 0, {}, false},
        KeyCase{"RightOnCell25OfTheLastPageStays", Qt::Key_Right, {}, 3, 11, {}, 3, {Tab}, 0, {}, false},
        KeyCase{"EnterOnCell1OfPage1StaysOnPage1", Qt::Key_Return, {}, 1, 1, {}, 1, {}, 0, {}, false},
        KeyCase{"EnterOnCell7MovesOn", Qt::Key_Return, {}, 1, 7, {}, 1, {Tab}, 0, {}, false},
        KeyCase{"EnterOnCell25TurnsOnly", Qt::Key_Return, {}, 2, 25, {}, 3, {}, 0, {}, false},
        KeyCase{"CtrlAloneBookmarks", Qt::Key_Control, {}, 1, 4, Bookmarking, 1, {}, 1, {}, false},
        KeyCase{"CtrlLeftBookmarksAndMoves", Qt::Key_Left, Qt::ControlModifier, 1, 4, Bookmarking, 1, {BackTab}, 1, {},
                false},
        KeyCase{"CtrlShiftLeftOnlyMoves", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 1, 4, Bookmarking, 1,
                {BackTab}, 0, {}, false},
        KeyCase{"CtrlWithoutBookmarksAddsNothing", Qt::Key_Control, {}, 1, 4, {}, 1, {}, 0, {}, false},
        KeyCase{"ApplicationsKeyOpensTheMenu", Qt::Key_Menu, {}, 1, 4, Menus, 1, {}, 0, {"mnuThumbNail"}, false},
        KeyCase{"ApplicationsKeyWithoutTheMenuDoesNothing", Qt::Key_Menu, {}, 1, 4, {}, 1, {}, 0, {}, false},
        KeyCase{"SpaceWithZoomMagnifies", Qt::Key_Space, {}, 1, 4, Zooming, 1, {}, 0, {}, true},
        KeyCase{"SpaceWithoutZoomDoesNothing", Qt::Key_Space, {}, 1, 4, {}, 1, {}, 0, {}, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ThumbCells, AHostThatZeroesTheKeyCodeStopsTheKeyMapButNotTheCtrlRule)
{
    open({.menuThumbnail = true, .tabBookmarks = true});
    // The arguments are references, so the 0 written here is what the control finds when the
    // signal returns. This is how a host cancels a key.
    QObject::connect(&control, &ctlThumbViewA::OnThumbNailKeyDown,
                     [](short&, short& code, short&, FilePtr&, qint32&, qint32&) { code = 0; });
    focus(7);
    // Without the host's change, Enter and Right on cell 7 would each send Tab, and the menu key
    // would open the thumbnail menu.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Right, Qt::Key_Menu})
        pressKey(7, key);
    EXPECT_TRUE(fakes.keySender.keys.isEmpty());
    EXPECT_TRUE(fakes.popupMenu.shown.isEmpty());
    pressKey(7, Qt::Key_Control);
    // The bookmark question still comes up, so it does not depend on the code the host has set to
    // 0.
    EXPECT_EQ(fakes.inputBox.calls.size(), 1);
}

TEST_F(ThumbCells, CtrlBookmarksTheSelectedCellUnderTheNameTheUserGives)
{
    open({.sounds = true, .tabBookmarks = true});
    showPage(2);
    focus(7);
    // The answer must be queued before the key is pressed, because the box is asked while the key
    // is being handled.
    fakes.inputBox.answers.enqueue(QStringLiteral("Harbour"));
    QStringList added;
    QObject::connect(&control, &ctlThumbViewA::AddToBookmarks, [&](FilePtr& f) { added << f->Name(); });
    pressKey(7, Qt::Key_Control);
    ASSERT_EQ(fakes.inputBox.calls.size(), 1);
    EXPECT_EQ(fakes.inputBox.calls[0].prompt, QStringLiteral("Enter bookmark for this picture"));
    EXPECT_EQ(fakes.inputBox.calls[0].title, QStringLiteral("Book Mark"));
    EXPECT_EQ(fakes.inputBox.calls[0].defaultText, QStringLiteral("pic0031.jpg on page 2 picture 7"));
    // A reference to the live list, so the count at the end of the test sees the result of the
    // second key press too.
    const ListItems& marks = parts().lvBookMarksListview->listItems();
    ASSERT_EQ(marks.Count(), 1);
    // Page 2 starts at picture 25, so cell 7 holds 25 + 6 = 31. That number forms the key and the
    // third sub-item, after the page and the cell.
    EXPECT_EQ(marks.Item(1)->Key(), QStringLiteral("KEY31"));
    EXPECT_EQ(marks.Item(1)->Text(), QStringLiteral("Harbour"));
    EXPECT_EQ(marks.Item(1)->SubItems(1), QStringLiteral("2"));
    EXPECT_EQ(marks.Item(1)->SubItems(2), QStringLiteral("7"));
    EXPECT_EQ(marks.Item(1)->SubItems(3), QStringLiteral("31"));
    EXPECT_EQ(added, QStringList{"pic0031.jpg"});
    EXPECT_TRUE(parts().picBorder[7]->isVisibleTo(parts().picThumbContainer1));

    pressKey(7, Qt::Key_Control); // cancelled this time
    // The only queued answer was used up by the first press, so this box returns without a name
    // and no second bookmark is added.
    EXPECT_EQ(marks.Count(), 1);
}

// Mouse -------------------------------------------------------------------------------------

TEST_F(ThumbCells, MouseEventsCarryTheSelectionNotTheCellUnderThePointer)
{
    open();
    focus(2);
    events.clear();
    QTest::mouseMove(cell(4), QPoint(10, 10));
    // Index 4 is the cell under the pointer, while thumb and tag are both 2 from the selection.
    // Searching the list allows for other events around this one.
    EXPECT_TRUE(events.contains(QStringLiteral("Move:4:2:2"))) << events.join(',').toStdString();
    EXPECT_EQ(state().SelectedCell, 2) << "no hover selection";
}

TEST_F(ThumbCells, HoverSelectionMovesTheFocusWithThePointer)
{
    open({.hoverSelection = true});
    focus(2);
    QTest::mouseMove(cell(6), QPoint(10, 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(state().SelectedCell, 6);
    EXPECT_TRUE(cell(6)->hasFocus());
}

TEST_F(ThumbCells, RightPressInMagnifierModeMagnifiesAndTheReleaseSelectsAgain)
{
    open({.sounds = true, .zoom = true, .menuThumbnail = true});
    focus(8);
    // Set directly, so the magnifier is still hidden when the right button goes down.
    state().MagnifierOn = true;
    events.clear();
    // Focusing cell 8 has already played the sound, so only the difference counts.
    const int soundsBefore = playedFocusSounds();
    QTest::mousePress(cell(8), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(parts().picMagnifier->isVisible());
    EXPECT_TRUE(fakes.popupMenu.shown.isEmpty()) << "magnifier mode shows no menu";
    QTest::mouseRelease(cell(8), Qt::RightButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_FALSE(parts().picMagnifier->isVisible());
    // The filter leaves out image and mouse events. Both lines name the same picture, and the
    // second carries 8 because the selection was never moved while the magnifier was up.
    EXPECT_EQ(events.filter(QRegularExpression("^(Lost|Got)")), (QStringList{"Lost:pic0008.jpg", "Got:pic0008.jpg:8"}));
    EXPECT_EQ(playedFocusSounds(), soundsBefore + 1);
    EXPECT_TRUE(cell(8)->hasFocus());
}

TEST_F(ThumbCells, RightPressOpensTheMenuOnlyOutsideMagnifierMode)
{
    // In the last row the menu is enabled and zoom is off, yet neither menu nor magnifier appears:
    // the mode flag alone is enough to hold back the menu.
    const struct {
        const char* name;
        Settings settings;
        bool magnifierOn;
        QStringList popups;
        bool magnified;
    } cases[] = {
        {"menu", {.menuThumbnail = true}, false, {"mnuThumbNail"}, false},
        {"menu switched off", {}, false, {}, false},
        {"magnifier mode without zoom", {.menuThumbnail = true}, true, {}, false},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control.setMenuThumbnail(c.settings.menuThumbnail);
        control.setZoom(c.settings.zoom);
        state().MagnifierOn = c.magnifierOn;
        // The fake keeps adding to its list, so a menu opened by one row would be counted in the
        // next.
        fakes.popupMenu.shown.clear();
        QTest::mousePress(cell(3), Qt::RightButton, {}, QPoint(20, 20));
        EXPECT_EQ(fakes.popupMenu.shown, c.popups);
        EXPECT_EQ(parts().picMagnifier->isVisible(), c.magnified);
        // Lets the button go again, so that each row starts with a fresh press.
        QTest::mouseRelease(cell(3), Qt::RightButton, {}, QPoint(20, 20));
    }
}

TEST_F(ThumbCells, ALeftPressTurnsTheBasketGreenAndMovingDragsTheCell)
{
    open({.tabBasket = true});
    // Some other colour first, so that the check after the press cannot pass on the colour the
    // basket started with.
    parts().picThumbBasket1->setBackColor(0x000000FF);
    QTest::mousePress(cell(9), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(parts().picThumbBasket1->BackColor(), 0x00008000u);
    EXPECT_EQ(state().SelectedCell, 9) << "the press gave the cell the focus first";
    EXPECT_TRUE(fakes.drag.drags.isEmpty()) << "a press alone is still a click";

    // The pointer is 60 - 20 = 40 pixels from the press. A move has no button of its own, so the
    // left button appears only among the buttons held down.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 20), cell(9)->mapToGlobal(QPointF(60, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell(9), &move);
    ASSERT_EQ(fakes.drag.drags.size(), 1);
    EXPECT_EQ(fakes.drag.drags[0].source, cell(9));
    QMimeData data;
    // The payload is put back under its type and read with the same function that refuses damaged
    // data in the next test, so writer and reader are checked against each other.
    data.setData(QLatin1String(ThumbDragMimeType), fakes.drag.drags[0].payload);
    const std::optional<ThumbDrag> dragged = readThumbDrag(data);
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->cell, 9);
    EXPECT_EQ(dragged->tag, QStringLiteral("9"));
    // The identity is derived from the control's own parts, so a cell number dragged out of one
    // control is not taken for a cell of another.
    EXPECT_EQ(dragged->control, dragIdentityOf(&parts()));
    // Other applications get the picture's file, and the pointer carries the thumbnail.
    EXPECT_EQ(fakes.drag.drags[0].urls,
              QList<QUrl>{QUrl::fromLocalFile(folder.filePath(QStringLiteral("pic0009.jpg")))});
    EXPECT_FALSE(fakes.drag.drags[0].pictureSize.isEmpty());
}

TEST(ThumbDrag, PayloadsRoundTripAndDamagedOnesAreRefused)
{
    // The fields are the cell, its tag and the identity of the control. The caller owns the
    // returned data, hence the unique_ptr.
    const std::unique_ptr<QMimeData> good(thumbDragData({12, QStringLiteral("37"), 777}));
    const std::optional<ThumbDrag> read = readThumbDrag(*good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cell, 12);
    EXPECT_EQ(read->tag, QStringLiteral("37"));
    // The identity has to match exactly: 777 is accepted, 778 is refused, and so is a null
    // pointer.
    EXPECT_TRUE(readOwnThumbDrag(good.get(), 777));
    EXPECT_FALSE(readOwnThumbDrag(good.get(), 778)) << "another control's index means nothing here";
    EXPECT_FALSE(readOwnThumbDrag(nullptr, 777));
    const std::unique_ptr<QMimeData> empty(thumbDragData({3, QString(), 1}));
    ASSERT_TRUE(readThumbDrag(*empty));
    EXPECT_TRUE(readThumbDrag(*empty)->tag.isEmpty()) << "an empty cell drags an empty tag";

    // A payload needs exactly three lines, so none, one, two and four are refused. The first must
    // be a number from 1 up, which rules out x and 0, and the last must be a number as well. The
    // tag may be empty, as shown above.
    for (const QByteArray& bad : {QByteArray(), QByteArray("12"), QByteArray("12\n37"), QByteArray("x\n3\n1"),
                                  QByteArray("0\n3\n1"), QByteArray("1\n2\nx"), QByteArray("1\n2\n3\n4")}) {
        QMimeData data;
        data.setData(QLatin1String(ThumbDragMimeType), bad);
        EXPECT_FALSE(readThumbDrag(data)) << bad.constData();
    }
    // Nothing is stored under the drag type here, so text dropped from elsewhere does not count as
    // a thumbnail.
    QMimeData text;
    text.setText(QStringLiteral("12\n37"));
    EXPECT_FALSE(readThumbDrag(text));
}

TEST_F(ThumbCells, AssignmentsToTheSelectionInAnEventChangeTheControlsState)
{
    open();
    focus(2);
    QObject::connect(&control, &ctlThumbViewA::OnThumbNailMouseDown,
                     [](short&, short&, short&, float&, float&, FilePtr& file, qint32& thumb, qint32& tag) {
                         // The host writes through references, and the control takes the values
                         // back into its state. 17 and 99 differ from the 2 that was selected, so
                         // leftover values could not pass.
                         file = nullptr;
                         thumb = 17;
                         tag = 99;
                     });
    // The middle button keeps the other press actions out of this test: left prepares a drag,
    // right opens the menu or the magnifier.
    QTest::mousePress(cell(2), Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_FALSE(state().CurrentFile);
    EXPECT_EQ(state().SelectedCell, 17);
    EXPECT_EQ(state().SelectedTag, 99);
    QTest::mouseRelease(cell(2), Qt::MiddleButton, {}, QPoint(20, 20));
}

TEST_F(ThumbCells, DoubleClickPreviewsOutsideMagnifierMode)
{
    open();
    focus(6);
    QTest::mouseDClick(cell(6), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(events.contains(QStringLiteral("DblClick")));
    EXPECT_EQ(RecordingViewer::shown(), QStringList{folder.filePath(QStringLiteral("pic0006.jpg"))});

    state().MagnifierOn = true;
    QTest::mouseDClick(cell(6), Qt::LeftButton, {}, QPoint(20, 20));
    // The one entry is from the first double click, made while the mode was off.
    EXPECT_EQ(RecordingViewer::shown().size(), 1) << "no preview in magnifier mode";
}

// A host that acts from inside the cells' events --------------------------------------------

TEST_F(ThumbCells, AHostMayTurnThePageFromAThumbnailEvent)
{
    open();
    focus(1);
    qint32 page = 2;
    // The page is turned while the key event is still being handled, so the rest of the handler
    // runs with a different page, selection and focus.
    QObject::connect(&control, &ctlThumbViewA::OnThumbNailKeyDown,
                     [&](short&, short&, short&, FilePtr&, qint32&, qint32&) { control.GoToThumbNail(page, 4); });
    // A letter that the key table does not cover, so the new page and focus come from the host's
    // call.
    pressKey(1, Qt::Key_A);
    EXPECT_EQ(state().CurrentPage, 2);
    EXPECT_TRUE(cell(4)->hasFocus());

    // A host that rescans from a click: the click ends on the new catalogue.
    folder.addJpegs(1, QStringLiteral("extra%1.jpg"));
    QObject::connect(&control, &ctlThumbViewA::OnThumbNailClick, [&] { control.setPath(folder.path()); });
    // The scan runs inside the click, while cell 4 is still handling the mouse. It replaces the
    // catalogue with 60 + 1 = 61 pictures and goes from page 2 back to page 1.
    QTest::mouseClick(cell(4), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(control.Count().toInt(), 61);
    EXPECT_EQ(state().CurrentPage, 1);
}

TEST_F(ThumbCells, AHostThatDestroysTheControlFromAThumbnailEventEndsTheHandler)
{
    open();
    // Each row pairs the signal in which the host destroys the control with the input that raises
    // it.
    const struct {
        const char* name;
        std::function<void(ctlThumbViewA*, std::function<void()>)> connectTo;
        std::function<void(PictureBox*)> act;
    } cases[] = {
        // Qt's own focus change goes on with the widget after its focus event, so a host
        // leaves that one to the event loop.
        {"deleted later when a cell takes focus",
         [](ctlThumbViewA* c, const std::function<void()>& destroy) {
             // Captured by copy, because the parameter is gone once connectTo returns and the
             // signal comes later.
             QObject::connect(c, &ctlThumbViewA::OnThumbNailGotGocus, [destroy](FilePtr&) { destroy(); });
         },
         [](PictureBox* cell) { cell->setFocus(); }},
        {"deleted at once on a key",
         [](ctlThumbViewA* c, const std::function<void()>& destroy) {
             QObject::connect(c, &ctlThumbViewA::OnThumbNailKeyDown,
                              [destroy](short&, short&, short&, FilePtr&, qint32&, qint32&) { destroy(); });
         },
         [](PictureBox* cell) {
             // Only the press is sent. The cell is destroyed while handling it, so a release, as
             // pressKey() sends, would go to a dead widget.
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, {});
             QApplication::sendEvent(cell, &press);
         }},
        {"deleted at once on a right press",
         [](ctlThumbViewA* c, const std::function<void()>& destroy) {
             QObject::connect(c, &ctlThumbViewA::OnThumbNailMouseDown,
                              [destroy](short&, short&, short&, float&, float&, FilePtr&, qint32&, qint32&) { destroy(); });
         },
         [](PictureBox* cell) { QTest::mousePress(cell, Qt::RightButton, {}, QPoint(20, 20)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created without an owner, because the host's slot is what deletes it. It is separate
        // from the fixture's control and shares its fakes and folder.
        auto* doomed = new ctlThumbViewA(fakes.services());
        // With the menu enabled, a right press has something left to do after its event, so a
        // handler that carried on would be noticed.
        Settings on{.zoom = true, .menuThumbnail = true};
        doomed->InitProperties();
        doomed->setZoom(on.zoom);
        doomed->setMenuThumbnail(on.menuThumbnail);
        doomed->show();
        doomed->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(doomed));
        doomed->setPath(folder.path());
        // QPointer turns null when the control is destroyed, so it serves both to delete the
        // control and to check that it is gone.
        QPointer<ctlThumbViewA> watch(doomed);
        PictureBox* cell = doomed->behaviours().parts.picThumbNail[3];
        // The row's name decides how the control is destroyed: a name containing "later" selects
        // deleteLater(). Rewording a name can therefore change what the row tests.
        const bool later = QByteArray(c.name).contains("later");
        c.connectTo(doomed, [watch, later] {
            if (later)
                watch->deleteLater();
            else
                delete watch.data();
        });
        fakes.popupMenu.shown.clear();
        c.act(cell);
        // No event loop runs between these steps, so a pending deleteLater() is carried out here
        // explicitly. For the rows that delete at once there is nothing left to do.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watch.isNull());
        EXPECT_TRUE(fakes.popupMenu.shown.isEmpty()) << "the handler went on after the control was gone";
    }
}

} // namespace
