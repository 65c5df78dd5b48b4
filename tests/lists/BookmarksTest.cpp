// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "thumbs/ThumbDrag.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Drives the bookmarks of a real control through its menus, list signals and drag events, and
// checks the outcome in the bookmark list, the frames around the cells, the signals for adding and
// removing, and the sounds played. SetUp leaves picture 30 selected, and the tests build on that
// selection. Fake services stand in for the input box and the sound player, so an answer has to be
// queued before the action that asks for it, and a sound is recognised by comparing its bytes with
// the wave resource.
QByteArray wave(int id)
{
    QFile f(QStringLiteral(":/vuekit07/wave/%1.wav").arg(id));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shown, active control with bookmarks and sounds on, on 60 pictures (three pages), with
// picture 30 selected in cell 6 of page 2.
class BookmarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.addJpegs(60);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabBookmarks"), true);
        bag.set(QStringLiteral("Sounds"), true);
        control.ReadProperties(bag);
        control.show();
        control.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
        control.setPath(folder.path());
        showPage(2);
        // The cell is selected by taking the focus, which is why the window had to become active
        // first. A page holds 24 cells, so picture 30 is cell 30 - 24 = 6 of page 2.
        parts().picThumbNail[6]->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(state().SelectedTag, 30);
        QObject::connect(&control, &ctlThumbViewA::AddToBookmarks, [this](FilePtr& f) { events << "Add:" + f->Name(); });
        // The picture can be null here and is then recorded as "none" instead of being
        // dereferenced.
        QObject::connect(&control, &ctlThumbViewA::RemoveFromBookmarks,
                         [this](FilePtr& f) { events << "Remove:" + (f ? f->Name() : QStringLiteral("none")); });
        // Whatever sounded during the set-up is dropped, so that played() counts from the test's
        // first step.
        fakes.sound.played.clear();
    }
    ControlState& state() { return control.behaviours().state; }
    ConstituentParts& parts() { return control.behaviours().parts; }
    ListItems& bookmarks() { return parts().lvBookMarksListview->listItems(); }
    void showPage(qint32 page) { control.behaviours().navigator().ShowPage(page); }
    // isVisibleTo asks whether the frame would show if the container did, so the answer does not
    // depend on the container being visible. Frames belong to cells, not pictures: frame 6 serves
    // pictures 6, 30 and 54 as the pages turn.
    bool framed(int cell) { return parts().picBorder[size_t(cell)]->isVisibleTo(parts().picThumbContainer1); }
    // Bookmarks the selected picture. The name is asked for while trigger() runs, so the answer is
    // queued first.
    void addBookmark(const QString& name)
    {
        fakes.inputBox.answers.enqueue(name);
        parts().mnuThumbNailPreviewBookmark->trigger();
    }
    // A drag of `data` as Qt hands it to the thumbnail area: it enters at `from` (pixels), moves
    // to `to` and is let go there, the drop coming only when the move was taken. Whether the
    // area took the entering and the move, and the area the move's answer holds for.
    struct GridDrag {
        bool entered = false;
        bool moveTaken = false;
        QRect answer;
    };
    GridDrag dragOverGrid(const QMimeData& data, QPoint from, QPoint to)
    {
        QWidget* grid = parts().picThumbContainer1;
        GridDrag result;
        QDragEnterEvent enter(from, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &enter);
        result.entered = enter.isAccepted();
        // Qt sends no moves to a widget that refused the entering, so the result goes back with
        // moveTaken false and a null rectangle.
        if (!result.entered)
            return result;
        // Each pass overwrites the result, so what counts in the end is the answer at `to`. With
        // `from` equal to `to` the same point is simply asked twice.
        for (const QPoint at : {from, to}) {
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid, &move);
            result.moveTaken = move.isAccepted();
            result.answer = move.answerRect();
        }
        if (result.moveTaken) {
            QDropEvent dropped(to, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid, &dropped);
        }
        return result;
    }
    int played(int id) const { return int(fakes.sound.played.count(wave(id))); }

    // Declared before the control that uses these services, so that they are destroyed after it.
    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
    QStringList events;
};

TEST_F(BookmarksTest, ABookmarkIsListedFramedOnItsPageAndRemovedAgain)
{
    addBookmark(QStringLiteral("Sailing"));
    ASSERT_EQ(bookmarks().Count(), 1);
    const ListItem* mark = bookmarks().Item(1);
    // The key carries the picture's number. The sub-items hold page, cell and number, which agree:
    // 24 on page 1 plus cell 6 gives 30.
    EXPECT_EQ(mark->Key(), QStringLiteral("KEY30"));
    EXPECT_EQ(mark->Text(), QStringLiteral("Sailing"));
    EXPECT_EQ(mark->SubItems(1), QStringLiteral("2"));
    EXPECT_EQ(mark->SubItems(2), QStringLiteral("6"));
    EXPECT_EQ(mark->SubItems(3), QStringLiteral("30"));
    EXPECT_EQ(events, QStringList{"Add:pic0030.jpg"});
    EXPECT_EQ(played(105), 1);
    EXPECT_TRUE(framed(6));
    // Cell 6 of page 3 holds picture 54, so the frame goes because that picture has no bookmark,
    // not because the cell is empty.
    showPage(3);
    EXPECT_FALSE(framed(6));
    showPage(2);
    EXPECT_TRUE(framed(6));

    emit parts().lvBookMarksListview->ItemClick(bookmarks().Item(1));
    parts().lvBookMarksListview->setSelectedItem(bookmarks().Item(1));
    short del = 46, shift = 0;
    emit parts().lvBookMarksListview->KeyDown(del, shift);
    EXPECT_EQ(bookmarks().Count(), 0);
    EXPECT_EQ(events.last(), QStringLiteral("Remove:pic0030.jpg"));
    EXPECT_EQ(played(103), 1);
    EXPECT_FALSE(framed(6)) << "gone at once";
}

TEST_F(BookmarksTest, ARemoveWithNothingSelectedTellsNothing)
{
    addBookmark(QStringLiteral("Sailing"));
    parts().lvBookMarksListview->setSelectedItem(nullptr);
    // Drops the "Add" of the line above, so that anything recorded from here on comes from the
    // remove.
    events.clear();
    parts().mnuBookmarksRemove->trigger();
    EXPECT_EQ(bookmarks().Count(), 1);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(played(103), 0);
    EXPECT_TRUE(framed(6));
}

TEST_F(BookmarksTest, BookmarkingAPictureAgainRenamesItsBookmark)
{
    addBookmark(QStringLiteral("Sailing"));
    // Paging away and back refills the cells, so the second bookmark has to be matched to the
    // first by its picture. The focus then selects cell 6 again.
    showPage(1);
    showPage(2);
    parts().picThumbNail[6]->setFocus();
    addBookmark(QStringLiteral("Regatta"));
    ASSERT_EQ(bookmarks().Count(), 1);
    EXPECT_EQ(bookmarks().Item(1)->Text(), QStringLiteral("Regatta"));
    EXPECT_EQ(events, QStringList{"Add:pic0030.jpg"}) << "nothing was added the second time";
    EXPECT_TRUE(framed(6));
}

TEST_F(BookmarksTest, AThumbnailDroppedBetweenTheCellsBookmarksTheSelectedCell)
{
    // The data names the cell, the picture's number as text and the control the drag began in. No
    // QDrag takes it over here, so the test keeps ownership.
    const std::unique_ptr<QMimeData> drag(thumbDragData({6, QStringLiteral("30"), dragIdentityOf(&parts())}));
    const QPoint betweenCells(144, 20); // between cells 1 and 2 of the first row
    const QPoint onCell1(50, 50);
    const QRect cell1 = parts().picThumbNail[1]->geometry();
    ASSERT_TRUE(cell1.contains(onCell1));
    ASSERT_FALSE(cell1.contains(betweenCells));

    // A drag begins over the cell it drags: the area takes it in there, refuses a drop
    // anywhere on that cell, and goes on listening.
    GridDrag stays = dragOverGrid(*drag, onCell1, onCell1);
    EXPECT_TRUE(stays.entered) << "entering over a cell must not end the area's part in the drag";
    EXPECT_FALSE(stays.moveTaken) << "a cell takes no drop";
    EXPECT_EQ(stays.answer, cell1) << "the refusal holds for the whole cell";
    EXPECT_TRUE(fakes.inputBox.calls.isEmpty());

    // Plain text that reads like a picture number is refused at the entering, and so is thumbnail
    // data that carries another control's identity.
    QMimeData foreign;
    foreign.setText(QStringLiteral("30"));
    EXPECT_FALSE(dragOverGrid(foreign, betweenCells, betweenCells).entered);
    const std::unique_ptr<QMimeData> otherControls(thumbDragData({6, QStringLiteral("30"), 12345}));
    EXPECT_FALSE(dragOverGrid(*otherControls, onCell1, betweenCells).entered);

    fakes.inputBox.answers.enqueue(QStringLiteral("Dropped"));
    // The refusal over cell 1 is not final: the second move, between the cells, is taken, so the
    // drop is sent and the name is asked for.
    GridDrag dropped = dragOverGrid(*drag, onCell1, betweenCells);
    EXPECT_TRUE(dropped.entered);
    EXPECT_TRUE(dropped.moveTaken) << "between the cells a drop is taken";
    ASSERT_EQ(fakes.inputBox.calls.size(), 1);
    EXPECT_EQ(fakes.inputBox.calls[0].defaultText, QStringLiteral("pic0030.jpg on page 2 picture 6"));
    EXPECT_EQ(bookmarks().Count(), 1);
    EXPECT_EQ(bookmarks().Item(1)->Text(), QStringLiteral("Dropped"));

    control.setTabBookmarks(false);
    EXPECT_FALSE(dragOverGrid(*drag, onCell1, betweenCells).moveTaken) << "no bookmarks, no drop";
    // dragOverGrid sends no drop after a refused move, so one is sent directly to show that the
    // drop itself also heeds the setting. The count stays at the 1 call of the earlier drop.
    QDropEvent anyway(betweenCells, Qt::CopyAction, drag.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(parts().picThumbContainer1, &anyway);
    EXPECT_EQ(fakes.inputBox.calls.size(), 1) << "no bookmarks, no question";
}

TEST_F(BookmarksTest, ClearingHidesEveryFrameAndTellsNothing)
{
    addBookmark(QStringLiteral("Sailing"));
    events.clear();
    // Unlike removing a single bookmark, clearing raises no RemoveFromBookmarks and leaves sound
    // 103 unplayed.
    parts().mnuBookmarksClear->trigger();
    EXPECT_EQ(bookmarks().Count(), 0);
    EXPECT_FALSE(framed(6));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(played(103), 0);
}

} // namespace
