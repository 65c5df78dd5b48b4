// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vk {
namespace {

// What a screen reader reads from an object.
struct Reading {
    QString name;
    QAccessible::Role role = QAccessible::NoRole;
    QAccessible::State state;
};

// The interface is null when Qt has none for the object. The placeholder name then fails the
// comparison and shows up in the test's message, instead of the test crashing on a null pointer.
Reading readingOf(QAccessibleInterface* object)
{
    if (!object)
        return {QStringLiteral("<no interface>"), QAccessible::NoRole, {}};
    return {object->text(QAccessible::Name), object->role(), object->state()};
}

// A shown, active control on a folder of 30 pictures: page 1 shows pictures 1 to 25, page 2
// (which starts at the last picture of page 1) shows 25 to 30 in cells 1 to 6.
class CellAccessibility : public ::testing::Test {
public:
    // The order matters: the pictures are on disk and the properties are read before the window is
    // shown, and the path comes last, so the scan finds every file and the control is already
    // active when the cells fill.
    void open(int pictures = 30, const QString& pattern = QStringLiteral("pic%1.jpg"), bool hoverSelection = false)
    {
        folder.addJpegs(pictures, pattern);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("HoverSelection"), hoverSelection);
        control.ReadProperties(bag);
        show();
        control.setPath(folder.path());
    }
    // The window has to be active because a widget has keyboard focus, and reports the focused
    // state, only inside the active window. A failed ASSERT_TRUE returns from this function alone,
    // not from its caller.
    void show()
    {
        control.show();
        control.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    }
    ConstituentParts& parts() { return control.behaviours().parts; }
    // The tests count cells from 1 to ThumbsPerPage, and k is used as the array index without any
    // shift.
    PictureBox* cell(int k) { return parts().picThumbNail[size_t(k)]; }
    // Qt owns the interface and caches it for the life of the widget, so repeated calls give the
    // same pointer. Tests may compare these pointers but must not delete them.
    QAccessibleInterface* cellObject(int k) { return QAccessible::queryAccessibleInterface(cell(k)); }
    void showPage(qint32 page) { control.behaviours().navigator().ShowPage(page); }

    // Declaration order is a rule here: the control is built from the fakes, and, being last, it
    // is destroyed before the folder and the services it works with.
    test::FakeServices fakes;
    test::PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

// Names, roles and states --------------------------------------------------------------------

struct CellCase {
    const char* name;
    qint32 page;
    int cell;
    const char* spoken;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would appear as raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class CellNames : public CellAccessibility, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellNames, TellTheFileAndWhereItLiesInTheFolderAndThePages)
{
    const CellCase& k = GetParam();
    open();
    showPage(k.page);

    const Reading cell = readingOf(cellObject(k.cell));
    EXPECT_EQ(cell.name, QLatin1String(k.spoken));
    EXPECT_EQ(cell.role, QAccessible::Graphic);
    EXPECT_TRUE(cell.state.focusable);
    EXPECT_FALSE(cell.state.invisible);
    EXPECT_FALSE(cell.state.disabled);
}

// Page 2 starts at picture 25, so its cell k holds picture 24 + k: cell 6 gives 30, the last one,
// and cell 7 would need 31 and so reads as empty.
INSTANTIATE_TEST_SUITE_P(
    CellAccessibility, CellNames,
    ::testing::Values(CellCase{"FirstCellOfPageOne", 1, 1, "pic0001.jpg, picture 1 of 30, page 1 of 2"},
                      CellCase{"LastCellOfPageOne", 1, 25, "pic0025.jpg, picture 25 of 30, page 1 of 2"},
                      CellCase{"FirstCellOfPageTwo", 2, 1, "pic0025.jpg, picture 25 of 30, page 2 of 2"},
                      CellCase{"LastPictureOfPageTwo", 2, 6, "pic0030.jpg, picture 30 of 30, page 2 of 2"},
                      CellCase{"CellAfterTheLastPicture", 2, 7, "empty"},
                      CellCase{"LastCellOfAPartPage", 2, 25, "empty"},
                      CellCase{"PageBeyondTheEnd", 3, 1, "empty"}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST_F(CellAccessibility, ACellKeepsItsInterfaceAndIsRenamedWhenThePageTurns)
{
    open();
    QAccessibleInterface* first = cellObject(1);
    QAccessibleInterface* seventh = cellObject(7);
    // Fixes the starting name, so that the later change to "empty" can only come from the page
    // turn.
    ASSERT_EQ(readingOf(seventh).name, QStringLiteral("pic0007.jpg, picture 7 of 30, page 1 of 2"));

    // Button 1 turns forward and button 0, further down, turns back.
    parts().cmdPageNavigator[1]->click();

    // A screen reader that holds the cell's object reads the new page from it.
    EXPECT_EQ(cellObject(1), first);
    EXPECT_EQ(readingOf(first).name, QStringLiteral("pic0025.jpg, picture 25 of 30, page 2 of 2"));
    EXPECT_EQ(readingOf(seventh).name, QStringLiteral("empty"));
    QAccessibleInterface* goToBox = QAccessible::queryAccessibleInterface(parts().txtGoToPage);
    EXPECT_EQ(goToBox->text(QAccessible::Value), QStringLiteral("2"));

    parts().cmdPageNavigator[0]->click();
    EXPECT_EQ(readingOf(seventh).name, QStringLiteral("pic0007.jpg, picture 7 of 30, page 1 of 2"));
}

// No path is set here, so the names must be right before any scan has run.
TEST_F(CellAccessibility, EveryCellIsEmptyBeforeAFolderIsShown)
{
    control.InitProperties();
    show();
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        const Reading cell = readingOf(cellObject(k));
        EXPECT_EQ(cell.name, QStringLiteral("empty")) << "cell " << k;
        EXPECT_EQ(cell.role, QAccessible::Graphic) << "cell " << k;
    }
}

TEST_F(CellAccessibility, AFileNameIsReadAsItIsWrittenWhateverItContains)
{
    // Only %1 is replaced by the picture number; %2 stays in the file name. Were the spoken text
    // built by chained arg() calls, that %2 would be taken for a placeholder and overwritten.
    open(1, QStringLiteral("50%2 off %1.jpg"));
    EXPECT_EQ(readingOf(cellObject(1)).name, QStringLiteral("50%2 off 0001.jpg, picture 1 of 1, page 1 of 1"));
}

TEST_F(CellAccessibility, TheStatusBarIsReadAsItsPanelsShowIt)
{
    open();
    showPage(2);
    // Cell 3 of page 2 is picture 24 + 3 = 27, the number in both the file name and the last
    // panel.
    cell(3)->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    const Reading bar = readingOf(QAccessible::queryAccessibleInterface(parts().StatusBar1));
    EXPECT_EQ(bar.role, QAccessible::StatusBar);
    EXPECT_EQ(bar.name, QStringLiteral("pic0027.jpg, Slide show: off, Total Pictures : 30, Page : 2 of 2, "
                                       "Displaying : 25 - 50, Selected : 3 of 27"));
}

// Focus --------------------------------------------------------------------------------------

struct FocusCase {
    const char* name;
    bool hoverSelection;
    int from;
    int to;
    const char* spoken;
    // The table is built before any fixture exists, so each move receives the running test as an
    // argument. It is also why the fixture's members are public.
    std::function<void(CellAccessibility&)> move;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class CellFocus : public CellAccessibility, public ::testing::WithParamInterface<FocusCase> {};

// A screen reader told of a focus move asks the window for its focused object and reads it.
TEST_P(CellFocus, TheControlReportsTheNewlyFocusedCellWithItsName)
{
    const FocusCase& k = GetParam();
    open(30, QStringLiteral("pic%1.jpg"), k.hoverSelection);
    showPage(2);
    cell(k.from)->setFocus(Qt::OtherFocusReason);
    // Lets pending events finish, so the starting focus is settled before the move under test.
    QCoreApplication::processEvents();

    k.move(*this);
    QCoreApplication::processEvents();

    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(&control)->focusChild();
    // Comparing pointers shows that the control hands out the cell's own cached interface, not
    // merely one with the same name.
    ASSERT_EQ(focused, cellObject(k.to));
    const Reading now = readingOf(focused);
    EXPECT_TRUE(now.state.focused);
    EXPECT_EQ(now.name, QLatin1String(k.spoken));
    // The old cell must give up the state too, or two cells would claim the focus at once.
    EXPECT_FALSE(readingOf(cellObject(k.from)).state.focused);
}

INSTANTIATE_TEST_SUITE_P(
    CellAccessibility, CellFocus,
    ::testing::Values(
        FocusCase{"TabKey", false, 2, 3, "pic0027.jpg, picture 27 of 30, page 2 of 2",
                  [](CellAccessibility& t) { QTest::keyClick(t.cell(2), Qt::Key_Tab); }},
        FocusCase{"BackTabIntoAnEmptyCell", false, 8, 7, "empty",
                  [](CellAccessibility& t) { QTest::keyClick(t.cell(8), Qt::Key_Backtab, Qt::ShiftModifier); }},
        FocusCase{"HoverSelection", true, 2, 5, "pic0029.jpg, picture 29 of 30, page 2 of 2",
                  [](CellAccessibility& t) { QTest::mouseMove(t.cell(5), QPoint(10, 10)); }},
        FocusCase{"GoToThumbNail", false, 1, 4, "pic0028.jpg, picture 28 of 30, page 2 of 2",
                  [](CellAccessibility& t) {
                      qint32 page = 2;
                      // Page 2 is already showing, so what this case checks is the focus going
                      // from cell 1 to cell 4, picture 24 + 4 = 28.
                      t.control.GoToThumbNail(page, 4);
                  }}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vk
