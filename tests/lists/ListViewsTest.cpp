// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/ColourValue.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ListClicks.h"
#include "tests/support/PictureFolder.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Picture i has the colour at index i - 1. Any two of these differ by 255 or 127 or more in some
// channel, far beyond the tolerance of near(), so a preview's colour tells which picture it shows.
const QColor Colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// A shown control with every list tab on, on four pictures in four colours (pic0001 red ...),
// each also in the basket.
class ListViews : public ::testing::Test {
protected:
    ListViews()
    {
        // The number is padded to four digits, giving pic0001.jpg to pic0004.jpg, so the order by
        // name is also the order by number.
        for (int i = 1; i <= 4; ++i)
            folder.addJpeg(QStringLiteral("pic%1.jpg").arg(i, 4, 10, QLatin1Char('0')), Colours[i - 1], {16, 12});
        MemoryPropertyBag bag;
        for (const char* key : {"TabFiles", "TabBasket", "TabBookmarks"})
            bag.set(QLatin1String(key), true);
        control.ReadProperties(bag);
        control.show();
        control.setPath(folder.path());
        // The number in a key is the picture's place in the catalogue, counted from 1: KEY3 stands
        // for pic0003.jpg. The tests rely on this when they click a basket item.
        for (int i = 1; i <= 4; ++i)
            basket().Add(QStringLiteral("KEY%1").arg(i), QStringLiteral("pic%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    }
    ControlState& state() { return control.behaviours().state; }
    ConstituentParts& parts() { return control.behaviours().parts; }
    ListItems& files() { return parts().lvFileListView->listItems(); }
    ListItems& basket() { return parts().lvBasketListView->listItems(); }
    ListItems& bookmarks() { return parts().lvBookMarksListview->listItems(); }
    // Besides page and cell this sets sub-item 3, the tag, which can name the picture when the key
    // does not. The new item is returned so that a caller can click or select it at once.
    ListItem* addBookmark(const QString& key, const QString& page, const QString& cell, const QString& tag)
    {
        ListItem* item = bookmarks().Add(key, QStringLiteral("mark ") + key);
        item->setSubItem(1, page);
        item->setSubItem(2, cell);
        item->setSubItem(3, tag);
        return item;
    }
    // Samples the middle of the box, which lies inside the picture even if the picture does not
    // reach the edges.
    static QColor centreOf(const PictureBox* box)
    {
        const QImage& s = box->surface();
        return QColor(s.pixel(s.width() / 2, s.height() / 2));
    }
    // JPEG is lossy, so a painted colour is not exactly the one stored; each channel may be off by
    // less than 40.
    static bool near(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
    }
    // Looks at the corner and the centre, because a picture that leaves a margin would show the
    // background in the corner although it is painted.
    static bool blank(const PictureBox* box)
    {
        // BackColor is a colour value that is resolved with the box's palette, so the comparison
        // is made with the colour as it appears on screen.
        return box->surface().pixel(0, 0) == colourFromValue(box->BackColor(), box->palette()).rgb()
               && centreOf(box).rgb() == colourFromValue(box->BackColor(), box->palette()).rgb();
    }
    // Emits the list's signal directly, with no mouse event. It does not select the item, so tests
    // that need a selection set it themselves.
    void click(ListView* list, ListItem* item) { emit list->ItemClick(item); }

    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

// A click on the column used last in that list reverses the direction; a click on another column
// sorts by it and keeps the direction. Each list remembers its column for itself.
TEST_F(ListViews, EachListKeepsItsOwnSortPair)
{
    ListView* filesList = parts().lvFileListView;
    ListView* basketList = parts().lvBasketListView;
    // The rows build on one another, so their order matters. In the stored array the basket
    // changes the first two numbers and the Files list the last two; the middle two stay 0. Header
    // 7 on the basket, for example, differs from the stored 0, so the direction stays 0 and 6, 6
    // is stored; the second click finds 6 and reverses to 1.
    const struct {
        ListView* list;
        int header;
        int order;  // the list's direction afterwards
        std::array<qint16, 6> pairs;
    } clicks[] = {
        {filesList, 1, 1, {0, 0, 0, 0, 0, 0}},  // first click on the first column reverses
        {filesList, 1, 0, {0, 0, 0, 0, 0, 0}},  // and again
        {filesList, 5, 0, {0, 0, 0, 0, 4, 4}},  // another column keeps the direction
        {basketList, 7, 0, {6, 6, 0, 0, 4, 4}}, // the basket's pair only
        {basketList, 7, 1, {6, 6, 0, 0, 4, 4}},
        {filesList, 5, 1, {6, 6, 0, 0, 4, 4}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(::testing::Message() << c.list->objectName().toStdString() << " header " << c.header);
        emit c.list->ColumnClick(c.header);
        EXPECT_TRUE(c.list->Sorted());
        // Headers count from 1 and sort keys from 0, so header 5 sorts by key 4.
        EXPECT_EQ(c.list->SortKey(), c.header - 1);
        EXPECT_EQ(c.list->SortOrder(), c.order);
        EXPECT_EQ(state().SortKeyState, c.pairs);
    }
    EXPECT_FALSE(parts().lvBookMarksListview->Sorted()) << "untouched";
    // Back to the names: another column than the last, so the list stays descending.
    emit filesList->ColumnClick(1);
    EXPECT_EQ(filesList->SortOrder(), 1);
    // Descending by name puts pic0004 first, which shows that the items were really reordered and
    // not just the settings changed.
    EXPECT_EQ(files().Item(1)->Text(), QStringLiteral("pic0004.jpg"));
    EXPECT_EQ(files().Item(4)->Text(), QStringLiteral("pic0001.jpg"));
}

// A click sets the chosen file of its own list and paints that picture, leaving the choice of the
// other list alone.
TEST_F(ListViews, AnItemClickChoosesItsPictureAndPaintsItIntoThePreview)
{
    click(parts().lvFileListView, files().Item(2));
    // Item 2 of the list and entry 2 of the catalogue are the same picture here, since the list
    // still has the order of the names.
    EXPECT_EQ(state().FilesListFile, control.GetFileFromPicArray(2));
    EXPECT_TRUE(near(centreOf(parts().lvPicturePreview), Qt::green));
    click(parts().lvBasketListView, basket().Item(3));
    EXPECT_EQ(state().BasketListFile, control.GetFileFromPicArray(3));
    EXPECT_TRUE(near(centreOf(parts().lvBasketPreview), Qt::blue));
    EXPECT_EQ(state().FilesListFile, control.GetFileFromPicArray(2)) << "each list has its own";
    // Painting must leave the surface at the size of the box, not at that of the picture.
    EXPECT_EQ(parts().lvPicturePreview->surface().size(), parts().lvPicturePreview->surfacePixels());
}

TEST_F(ListViews, ItemsThatNameNoPictureOfTheCatalogueChangeNothing)
{
    // Starts with picture 1 chosen, so the first case below has a different picture to change to.
    click(parts().lvBookMarksListview, addBookmark(QStringLiteral("KEY1"), "1", "1", "1"));
    ASSERT_EQ(state().BookmarkListFile, control.GetFileFromPicArray(1));
    // The cases run on one control, each starting from the state the one before left. The first
    // moves to picture 4 through its tag, the next three must keep picture 4 and its yellow
    // preview, and the last moves to picture 2 through its key, with an empty tag.
    const struct {
        const char* name;
        const char* key;
        const char* tag;
        int chosen; // the picture chosen afterwards
        QColor preview;
    } cases[] = {
        {"a bookmark read from a file names its picture in its Tag column", "K1234", "4", 4, Qt::yellow},
        {"neither key nor tag names a picture", "K7", "x", 4, Qt::yellow},
        {"an index past the catalogue", "KEY99", "99", 4, Qt::yellow},
        {"index 0 is never a picture", "KEY0", "0", 4, Qt::yellow},
        {"a catalogue key", "KEY2", "", 2, Qt::green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case adds its bookmark to those already in the list, so the clicked item is passed
        // on directly and not looked up by position.
        click(parts().lvBookMarksListview, addBookmark(QLatin1String(c.key), "1", "1", QLatin1String(c.tag)));
        EXPECT_EQ(state().BookmarkListFile, control.GetFileFromPicArray(c.chosen));
        EXPECT_TRUE(near(centreOf(parts().lvBookmarkPreview), c.preview));
    }
}

TEST_F(ListViews, APictureThatCannotBeLoadedBlanksThePreview)
{
    // A picture is painted first, so that the preview has something to lose; a box that was blank
    // from the start would prove nothing.
    click(parts().lvFileListView, files().Item(1));
    ASSERT_FALSE(blank(parts().lvPicturePreview));
    // The file goes from the disk after the folder was read, so its item is still in the list and
    // can be clicked.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("pic0003.jpg"))));
    click(parts().lvFileListView, files().Item(3));
    // The choice moves to picture 3 although it cannot be painted; only the preview is emptied.
    EXPECT_EQ(state().FilesListFile, control.GetFileFromPicArray(3));
    EXPECT_TRUE(blank(parts().lvPicturePreview));
    // The failed load is handled quietly, with no message box.
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST_F(ListViews, ARightPressOpensTheListsMenuEvenOnAnEmptyList)
{
    // The bookmarks list is empty as well, since the fixture adds none, so two of the three menus
    // open on lists without items.
    basket().Clear();
    // Only button 2, the right one, opens a menu. The value 3 combines buttons 1 and 2 and must
    // open nothing, so the value has to be compared as a whole and not tested bit by bit.
    const struct {
        ListView* list;
        short button;
        QStringList shown;
    } presses[] = {
        {parts().lvFileListView, 2, {"mnuFiles"}},
        {parts().lvBasketListView, 2, {"mnuBasket"}},
        {parts().lvBookMarksListview, 2, {"mnuBookmarks"}},
        {parts().lvFileListView, 1, {}},
        {parts().lvFileListView, 3, {}}, // two buttons at once
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.list->objectName().toStdString());
        // The service collects the menus it shows, so the record is emptied before each press.
        fakes.popupMenu.shown.clear();
        short button = p.button, shift = 0;
        float x = 0, y = 0;
        emit p.list->MouseDown(button, shift, x, y);
        EXPECT_EQ(fakes.popupMenu.shown, p.shown);
    }
}

// A double click in the Files or basket list opens the file that list chose last; in the bookmarks
// list it goes to the bookmark's page and cell. The Delete key removes from the basket but not
// from the Files list.
TEST_F(ListViews, DoubleClicksOpenFollowAndTheDeleteKeyRemoves)
{
    emit parts().lvFileListView->DblClick();
    EXPECT_TRUE(fakes.shell.opened.isEmpty()) << "nothing chosen yet";
    // The double-click signal carries no item, so what gets opened depends on these earlier item
    // clicks.
    click(parts().lvFileListView, files().Item(2));
    click(parts().lvBasketListView, basket().Item(4));
    emit parts().lvFileListView->DblClick();
    emit parts().lvBasketListView->DblClick();
    EXPECT_EQ(fakes.shell.opened, (QStringList{folder.filePath(QStringLiteral("pic0002.jpg")),
                                               folder.filePath(QStringLiteral("pic0004.jpg"))}));

    // A widget has keyboard focus only in the active window, so without this the focus check on
    // the thumbnail below could not succeed.
    control.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    // Leaves the thumbnail tab first, so that following the bookmark has to bring it back.
    parts().tabContainer->setTab(TabPage::Bookmarks);
    // The bookmark is selected without an item click: following it depends on the selection, not
    // on a chosen file. It names page 1 and cell 3.
    parts().lvBookMarksListview->setSelectedItem(addBookmark(QStringLiteral("KEY3"), "1", "3", "3"));
    emit parts().lvBookMarksListview->DblClick();
    EXPECT_EQ(parts().tabContainer->Tab(), TabPage::Thumbnails);
    EXPECT_EQ(state().CurrentPage, 1);
    EXPECT_TRUE(parts().picThumbNail[3]->hasFocus());

    // 46 is the code the control reports for the Delete key, as the key cases further down also
    // expect.
    short del = 46, shift = 0;
    parts().lvBasketListView->setSelectedItem(basket().Item(1));
    emit parts().lvBasketListView->KeyDown(del, shift);
    EXPECT_EQ(basket().Count(), 3);
    emit parts().lvFileListView->KeyDown(del, shift);
    EXPECT_EQ(files().Count(), 4) << "the Files list keeps its items";
}

// One key pressed in one list, and what the three lists hold afterwards.
struct KeyCase {
    const char* name;
    int tab; // the list's tab
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The keys left in the basket after the key press, in list order.
    QStringList basketLeft;
    QStringList bookmarksLeft;
    QList<int> framedCells;
    // Each entry is the event's name followed by its values, such as KeyDown:46:0 for key code and
    // shift state, or RemoveFromBasket:pic0003.jpg for the file removed.
    QStringList events; // the host's, in order
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// The fixture's lists with three bookmarks on page 1 (cells 1 to 3, pictures 1 to 3), and the
// second item of every list selected by a click, as the user selects.
class ListKeys : public ListViews, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Bookmarks are added before page 1 is shown, so that showing the page draws their frames. The
    // event handlers are connected last, after the selecting clicks.
    ListKeys()
    {
        for (const char* n : {"1", "2", "3"})
            addBookmark(QStringLiteral("KEY") + QLatin1String(n), "1", QLatin1String(n), QLatin1String(n));
        qint32 page = 1;
        control.behaviours().navigator().ShowPage(page);
        // Each tab is brought to the front before its row is clicked, since a mouse click needs
        // the list to be visible. The bookmarks tab is in front at the end.
        for (int tab : {TabPage::Files, TabPage::Basket, TabPage::Bookmarks}) {
            choose(tab);
            vk::test::clickListRow(listOn(tab), 2);
        }
        // The file may be null, which is recorded as "none" instead of being dereferenced.
        QObject::connect(&control, &ctlThumbViewA::RemoveFromBasket, [this](FilePtr& f) {
            events << QStringLiteral("RemoveFromBasket:") + (f ? f->Name() : QStringLiteral("none"));
        });
        QObject::connect(&control, &ctlThumbViewA::RemoveFromBookmarks, [this](FilePtr& f) {
            events << QStringLiteral("RemoveFromBookmarks:") + (f ? f->Name() : QStringLiteral("none"));
        });
        QObject::connect(&control, &ctlThumbViewA::KeyDown,
                         [this](short& code, short& shift) { events << QStringLiteral("KeyDown:%1:%2").arg(code).arg(shift); });
    }
    // Any tab other than Files or Basket gives the bookmarks list, so callers must pass one of the
    // three list tabs.
    ListView* listOn(int tab)
    {
        return tab == TabPage::Files ? parts().lvFileListView
               : tab == TabPage::Basket ? parts().lvBasketListView
                                        : parts().lvBookMarksListview;
    }
    void choose(int tab) { vk::test::clickTab(parts().tabContainer, tab); }
    static QStringList keys(const ListItems& items)
    {
        QStringList k;
        for (int i = 1; i <= items.Count(); ++i)
            k << items.Item(i)->Key();
        return k;
    }
    // Asks for visibility relative to the container: a list tab is in front during these tests, so
    // the container is hidden and isVisible() would report no frames at all.
    QList<int> framedCells()
    {
        QList<int> cells;
        for (int i = 1; i <= ThumbsPerPage; ++i)
            if (parts().picBorder[size_t(i)]->isVisibleTo(parts().picThumbContainer1))
                cells << i;
        return cells;
    }

    QStringList events;
};

// Presses one key in one list and then checks all three lists, the frames, the events and the tab,
// so a key that reaches the wrong list shows up.
TEST_P(ListKeys, AKeyActsOnTheSelectedItemOfItsOwnListOnly)
{
    const KeyCase& c = GetParam();
    ListView* list = listOn(c.tab);
    choose(c.tab);
    ASSERT_EQ(parts().tabContainer->Tab(), c.tab);
    // Row 3 is selected here while the other lists keep row 2 from the fixture. A key acting on
    // another list would therefore remove KEY2 there, not KEY3.
    vk::test::clickListRow(list, 3);
    ASSERT_EQ(list->SelectedItem(), list->listItems().Item(3));
    ASSERT_EQ(framedCells(), (QList<int>{1, 2, 3}));
    // Drops whatever the tab and row clicks raised, so that just the key press is compared.
    events.clear();

    // The key is sent to the inner view, as a real key press would be, and not emitted as the
    // list's signal.
    QTest::keyClick(list->view(), c.key, c.modifiers);
    EXPECT_EQ(events, c.events) << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(files().Count(), 4) << "the Files list keeps its items";
    EXPECT_EQ(keys(basket()), c.basketLeft);
    EXPECT_EQ(keys(bookmarks()), c.bookmarksLeft);
    // No page is shown again before this check: removing a bookmark has to take its frame away by
    // itself.
    EXPECT_EQ(framedCells(), c.framedCells);
    EXPECT_EQ(parts().tabContainer->Tab(), c.tab) << "no bookmark followed";
    EXPECT_TRUE(fakes.shell.opened.isEmpty()) << "nothing opened";
}

const QStringList FullBasket = {"KEY1", "KEY2", "KEY3", "KEY4"};
const QStringList AllBookmarks = {"KEY1", "KEY2", "KEY3"};
const QList<int> AllFramed = {1, 2, 3};

// With row 3 selected, Delete leaves KEY1, KEY2 and KEY4 in the basket, and in the bookmarks it
// also clears the frame of cell 3. With Shift held, the Shift press itself arrives first, as 16,
// and then 46, both with shift state 1. In every case KeyDown comes before the removal event.
// Enter and Backspace raise their KeyDown and change nothing.
INSTANTIATE_TEST_SUITE_P(
    ListViews, ListKeys,
    ::testing::Values(
        KeyCase{"DeleteInFiles", TabPage::Files, Qt::Key_Delete, {}, FullBasket, AllBookmarks, AllFramed, {"KeyDown:46:0"}},
        KeyCase{"DeleteInBasket", TabPage::Basket, Qt::Key_Delete, {}, {"KEY1", "KEY2", "KEY4"}, AllBookmarks,
                AllFramed, {"KeyDown:46:0", "RemoveFromBasket:pic0003.jpg"}},
        KeyCase{"ShiftDeleteInBasket", TabPage::Basket, Qt::Key_Delete, Qt::ShiftModifier, {"KEY1", "KEY2", "KEY4"},
                AllBookmarks, AllFramed, {"KeyDown:16:1", "KeyDown:46:1", "RemoveFromBasket:pic0003.jpg"}},
        KeyCase{"DeleteInBookmarks", TabPage::Bookmarks, Qt::Key_Delete, {}, FullBasket, {"KEY1", "KEY2"}, {1, 2},
                {"KeyDown:46:0", "RemoveFromBookmarks:pic0003.jpg"}},
        KeyCase{"EnterInFiles", TabPage::Files, Qt::Key_Return, {}, FullBasket, AllBookmarks, AllFramed, {"KeyDown:13:0"}},
        KeyCase{"EnterInBasket", TabPage::Basket, Qt::Key_Return, {}, FullBasket, AllBookmarks, AllFramed, {"KeyDown:13:0"}},
        KeyCase{"EnterInBookmarks", TabPage::Bookmarks, Qt::Key_Return, {}, FullBasket, AllBookmarks, AllFramed,
                {"KeyDown:13:0"}},
        KeyCase{"BackspaceInBasket", TabPage::Basket, Qt::Key_Backspace, {}, FullBasket, AllBookmarks, AllFramed,
                {"KeyDown:8:0"}},
        KeyCase{"BackspaceInBookmarks", TabPage::Bookmarks, Qt::Key_Backspace, {}, FullBasket, AllBookmarks, AllFramed,
                {"KeyDown:8:0"}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
