// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "lists/Basket.h"
#include "platform/ColourValue.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ListClicks.h"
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

// Drives the basket of a whole control through simulated drags, menu commands, key presses and
// clicks, and checks its list, icon, preview, sounds and host events. The fixture opens a folder
// first, then connects the event recorders and clears the played sounds, so what is recorded comes
// from the test's own actions. A cell is put in by building its drag data and sending the strip
// enter, move and drop events in turn. Fake services record sounds and messages, and a sound is
// recognised by comparing the recorded bytes with the wave resource of its number.
const QByteArray wave(int id)
{
    QFile f(QStringLiteral(":/vuekit07/wave/%1.wav").arg(id));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shown control with the basket and sounds on, on 30 pictures, recording the basket events.
class BasketTest : public ::testing::Test {
protected:
    BasketTest()
    {
        folder.addJpegs(30);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabBasket"), true);
        bag.set(QStringLiteral("Sounds"), true);
        control.ReadProperties(bag);
        control.show();
        control.setPath(folder.path());
        QObject::connect(&control, &ctlThumbViewA::AddToBasket, [this](FilePtr& f) { events << "Add:" + f->Name(); });
        // The file may be null here, so a removal told without one is recorded as "Remove:none"
        // and is not lost.
        QObject::connect(&control, &ctlThumbViewA::RemoveFromBasket,
                         [this](FilePtr& f) { events << "Remove:" + (f ? f->Name() : QStringLiteral("none")); });
        fakes.sound.played.clear();
    }
    ConstituentParts& parts() { return control.behaviours().parts; }
    ControlState& state() { return control.behaviours().state; }
    ListItems& basket() { return parts().lvBasketListView->listItems(); }
    Basket& behaviour() { return control.behaviours().basket(); }
    // A drag of cell `cell` as the cell itself would start it, taken over the strip and dropped.
    bool drop(const QMimeData& data, QWidget* on = nullptr)
    {
        QWidget* target = on ? on : parts().picThumbBasket1;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A refused enter ends the drag here: the target gets neither move nor drop, and the
        // caller sees false.
        if (!enter.isAccepted())
            return false;
        // Qt follows the entering with a move, and drops only what the last move took.
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // True means that the drop was delivered, not that a picture was added: the drag of an
        // empty cell returns true and leaves the basket at 0 items.
        return true;
    }
    bool dropCell(int cell)
    {
        // The drag events hold only a pointer to the data, so it is owned here and outlives them.
        // It carries the cell number, the cell's tag and the identity of this control's parts.
        const std::unique_ptr<QMimeData> data(thumbDragData({cell, parts().picThumbNail[size_t(cell)]->Tag(), dragIdentityOf(&parts())}));
        return drop(*data);
    }
    // The count runs over the whole test, so a check after two drops compares the total of both.
    int played(int id) const { return int(fakes.sound.played.count(wave(id))); }
    // Whether the basket preview shows only its plain background.
    bool previewBlank()
    {
        // Two samples stand for the whole box, the corner and the centre. A picture that leaves a
        // margin at the corner still covers the centre, so one differing pixel is enough to tell
        // that something is drawn.
        const PictureBox* box = parts().lvBasketPreview;
        const QImage& s = box->surface();
        const QRgb back = colourFromValue(box->BackColor(), box->palette()).rgb();
        return s.pixel(0, 0) == back && s.pixel(s.width() / 2, s.height() / 2) == back;
    }

    FakeServices fakes;
    PictureFolder folder;
    // Declared after the fakes because it is built from their services, and so destroyed before
    // them.
    ctlThumbViewA control{fakes.services()};
    QStringList events;
};

TEST_F(BasketTest, ADroppedThumbnailIsListedAsTheFilesListListsIt)
{
    EXPECT_EQ(behaviour().shownBitmap(), EmptyBasketBitmap);
    ASSERT_TRUE(dropCell(3));
    ASSERT_EQ(basket().Count(), 1);
    const ListItem* added = basket().Item(1);
    const ListItem* listed = parts().lvFileListView->listItems().Item(QStringLiteral("KEY3"));
    EXPECT_EQ(added->Key(), QStringLiteral("KEY3"));
    // The file list is the reference: all seven columns of the basket's row must read as those of
    // the listed row with the same key.
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(added->columnText(column), listed->columnText(column)) << "column " << column;
    EXPECT_EQ(events, QStringList{"Add:pic0003.jpg"});
    EXPECT_EQ(played(102), 1);
    EXPECT_EQ(behaviour().shownBitmap(), FullBasketBitmap);
    EXPECT_EQ(parts().picThumbBasket1->BackColor(), 0x000000FFu) << "red under the drag";
}

TEST_F(BasketTest, APictureAlreadyInTheBasketIsRefusedWithAMessage)
{
    dropCell(12);
    events.clear();
    dropCell(12);
    EXPECT_EQ(basket().Count(), 1);
    ASSERT_EQ(fakes.messageBox.calls.size(), 1);
    EXPECT_EQ(fakes.messageBox.calls[0].prompt, QStringLiteral("pic0012.jpg ALREADY EXISTS IN BASKET"));
    EXPECT_EQ(fakes.messageBox.calls[0].style, OKOnly | Information);
    EXPECT_EQ(fakes.messageBox.calls[0].title, QStringLiteral("12"));
    EXPECT_TRUE(events.isEmpty());
    // The first drop played the sound once; the refused second one must not raise the count.
    EXPECT_EQ(played(102), 1);
}

TEST_F(BasketTest, OnlyThumbnailsOfPicturesAreTaken)
{
    QMimeData foreign;
    foreign.setUrls({QUrl::fromLocalFile(folder.filePath(QStringLiteral("pic0001.jpg")))});
    EXPECT_FALSE(drop(foreign)) << "a file from elsewhere is not a thumbnail";
    EXPECT_EQ(parts().picThumbBasket1->BackColor(), 0x00008000u) << "and does not turn the strip red";
    // The number 12345 takes the place of dragIdentityOf(&parts()), so the strip refuses the drag
    // although a cell and a tag are given.
    const std::unique_ptr<QMimeData> otherControls(thumbDragData({3, QStringLiteral("3"), 12345}));
    EXPECT_FALSE(drop(*otherControls)) << "an index from another control's catalogue";
    // An empty tag stands for a cell without a picture. The identity matches, so the strip takes
    // the drag, but the drop adds nothing and shows no message.
    const std::unique_ptr<QMimeData> emptyCell(thumbDragData({7, QString(), dragIdentityOf(&parts())}));
    EXPECT_TRUE(drop(*emptyCell));
    EXPECT_EQ(basket().Count(), 0);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST_F(BasketTest, TheUsersRemoveTakesTheSelectedItemWhereverSortingPutIt)
{
    dropCell(3);
    dropCell(12);
    events.clear();
    emit parts().lvBasketListView->ColumnClick(1); // descending by name: 12 first
    ASSERT_EQ(basket().Item(1)->Key(), QStringLiteral("KEY12"));
    // The click signal is emitted by hand, so the selection that the remove works from is set
    // separately. Row 2 now holds KEY3, which was added first.
    emit parts().lvBasketListView->ItemClick(basket().Item(2));
    parts().lvBasketListView->setSelectedItem(basket().Item(2));
    short del = 46, shift = 0;
    emit parts().lvBasketListView->KeyDown(del, shift);
    ASSERT_EQ(basket().Count(), 1);
    EXPECT_EQ(basket().Item(1)->Key(), QStringLiteral("KEY12"));
    EXPECT_EQ(events, QStringList{"Remove:pic0003.jpg"});
    EXPECT_EQ(played(103), 1);
    EXPECT_EQ(behaviour().shownBitmap(), FullBasketBitmap);

    // The selected row went with the removal, so the remaining one is selected before the menu
    // command.
    parts().lvBasketListView->setSelectedItem(basket().Item(1));
    parts().mnuBasketRemove->trigger();
    EXPECT_EQ(basket().Count(), 0);
    EXPECT_EQ(behaviour().shownBitmap(), EmptyBasketBitmap) << "the last one gone, the cart is empty";
}

TEST_F(BasketTest, TheDeleteKeyOnTheLastItemLeavesAnEmptyCartAndABlankPreview)
{
    dropCell(3);
    events.clear();
    QTest::mouseDClick(parts().picThumbBasket1, Qt::LeftButton, {}, QPoint(5, 100));
    ASSERT_EQ(parts().tabContainer->Tab(), TabPage::Basket);
    test::clickListRow(parts().lvBasketListView, 1);
    // Without this check the blank preview at the end would prove nothing, since it could have
    // been blank all along.
    ASSERT_FALSE(previewBlank()) << "the click painted the picture";

    // The key press goes to the inner view, so the way from there to the list's key handling is
    // covered too, which an emitted KeyDown skips.
    QTest::keyClick(parts().lvBasketListView->view(), Qt::Key_Delete);
    EXPECT_EQ(basket().Count(), 0);
    EXPECT_EQ(events, QStringList{"Remove:pic0003.jpg"});
    EXPECT_EQ(played(103), 1);
    EXPECT_EQ(behaviour().shownBitmap(), EmptyBasketBitmap);
    EXPECT_TRUE(previewBlank());
}

TEST_F(BasketTest, ARemoveWithNothingSelectedTellsNothing)
{
    dropCell(5);
    // The click makes row 1 the last one clicked, and clearing the selection then sets the two
    // apart. The remove goes by the selection: the item stays and no event or sound follows, yet
    // the preview is blanked.
    emit parts().lvBasketListView->ItemClick(basket().Item(1));
    parts().lvBasketListView->setSelectedItem(nullptr);
    events.clear();
    const int sounds = played(103);
    control.BasketRemoveItem();
    EXPECT_EQ(basket().Count(), 1);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(played(103), sounds);
    EXPECT_TRUE(previewBlank());
}

TEST_F(BasketTest, TheHostsClearLeavesTheIconAndTheMenusClearRefreshesIt)
{
    dropCell(1);
    dropCell(2);
    control.BasketClear();
    EXPECT_EQ(basket().Count(), 0);
    EXPECT_EQ(behaviour().shownBitmap(), FullBasketBitmap) << "until the next basket command";
    EXPECT_TRUE(events.filter(QStringLiteral("Remove")).isEmpty());
    // A picture is put back so that the menu's clear has something to empty; this path does set
    // the empty icon.
    dropCell(4);
    parts().mnuBasketClear->trigger();
    EXPECT_EQ(basket().Count(), 0);
    EXPECT_EQ(behaviour().shownBitmap(), EmptyBasketBitmap);
}

TEST_F(BasketTest, TheStripAndItsIconOpenTheBasketTab)
{
    QTest::mouseDClick(parts().picThumbBasket1, Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(parts().tabContainer->Tab(), TabPage::Basket);
    // Going back to the thumbnails makes the second check depend on the icon's click alone.
    parts().tabContainer->setTab(TabPage::Thumbnails);
    QTest::mouseClick(parts().imgBasketIcon, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(parts().tabContainer->Tab(), TabPage::Basket);
}

TEST_F(BasketTest, TheBasketOutlivesARescan)
{
    dropCell(8);
    folder.addJpegs(2, QStringLiteral("zz%1.jpg"));
    // Opening the same folder again scans it with two more pictures in it. The basket's row
    // survives with its key, so the later drop of cell 8 meets a duplicate.
    control.setPath(folder.path());
    ASSERT_EQ(basket().Count(), 1);
    EXPECT_EQ(basket().Item(1)->Text(), QStringLiteral("pic0008.jpg"));
    dropCell(8);
    EXPECT_EQ(fakes.messageBox.calls.size(), 1) << "index 8 is taken, whatever picture it names now";
}

} // namespace
