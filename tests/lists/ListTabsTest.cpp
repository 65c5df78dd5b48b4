// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "platform/Twips.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ListClicks.h"
#include "tests/support/PictureFolder.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// A shown control with every tab switched on, on a folder of 60 pictures (three pages).
class ListTabs : public ::testing::Test {
protected:
    // The tab settings are read before the control is shown and the path is set last, so the
    // folder arrives at a visible control that already has its three list tabs.
    ListTabs()
    {
        // With 25 thumbnails to a page, 60 pictures fill pages 1 and 2 and leave 10 for page 3, so
        // the bookmark test has three real pages to show.
        folder.addJpegs(60);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabFiles"), true);
        bag.set(QStringLiteral("TabBasket"), true);
        bag.set(QStringLiteral("TabBookmarks"), true);
        control.ReadProperties(bag);
        control.show();
        control.setPath(folder.path());
    }
    ConstituentParts& parts() { return control.behaviours().parts; }
    ListItems& basket() { return parts().lvBasketListView->listItems(); }
    ListItems& bookmarks() { return parts().lvBookMarksListview->listItems(); }
    // Page and cell go in as text, in sub-items 1 and 2, so a test can also store values that are
    // no number or lie out of range.
    void addBookmark(const QString& key, const QString& page, const QString& cell)
    {
        ListItem* item = bookmarks().Add(key, QStringLiteral("mark ") + key);
        item->setSubItem(1, page);
        item->setSubItem(2, cell);
    }
    // Collects the numbers of the framed cells in ascending order, so a test can compare them with
    // a plain list. isVisibleTo asks about the frame relative to its container, so the answer
    // holds even while the container itself is hidden.
    QList<int> framedCells()
    {
        QList<int> cells;
        // Cells count from 1, so the loop runs up to and including ThumbsPerPage and leaves index
        // 0 of the array alone.
        for (int i = 1; i <= ThumbsPerPage; ++i)
            if (parts().picBorder[size_t(i)]->isVisibleTo(parts().picThumbContainer1))
                cells.append(i);
        return cells;
    }
    void showPage(qint32 page) { control.behaviours().navigator().ShowPage(page); }

    // The services and the folder are declared before the control because members are destroyed in
    // reverse order: the control goes first, while the services it was built with still exist.
    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

// Walks through the four tabs and checks both sides for each: its own parts are visible and the
// parts of the other three are not.
TEST_F(ListTabs, EachTabShowsItsOwnGroupOfParts)
{
    ConstituentParts& p = parts();
    const struct {
        int tab;
        QList<QWidget*> shown;
    } cases[] = {
        {TabPage::Files, {p.lvFileListView, p.lvPicturePreview}},
        {TabPage::Basket, {p.lvBasketListView, p.lvBasketPreview}},
        {TabPage::Bookmarks, {p.lvBookMarksListview, p.lvBookmarkPreview}},
        {TabPage::Thumbnails,
         {p.picThumbContainer1, p.picThumbContainer1RightBuddy, p.StatusBar1, p.picThumbBasket1}},
    };
    // The union of the four lists above. A part added to one of the cases has to be added here
    // too, or its visibility is not checked at all.
    const QList<QWidget*> groups = {p.lvFileListView,   p.lvPicturePreview,  p.lvBasketListView,
                                    p.lvBasketPreview,  p.lvBookMarksListview, p.lvBookmarkPreview,
                                    p.picThumbContainer1, p.picThumbContainer1RightBuddy, p.StatusBar1,
                                    p.picThumbBasket1};
    // The thumbnail tab comes last, so its parts have been hidden by three other tabs before they
    // are expected back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        p.tabContainer->setTab(c.tab);
        for (QWidget* part : groups)
            EXPECT_EQ(part->isVisible(), c.shown.contains(part)) << part->objectName().toStdString();
    }
}

TEST_F(ListTabs, BasketRemovesItsSelectedItemAndClearsWhole)
{
    for (const char* key : {"KEY1", "KEY2", "KEY3"})
        basket().Add(QLatin1String(key), QLatin1String(key));
    // Clears the selection explicitly, so the first removal does not depend on whether adding
    // items selects one of them.
    parts().lvBasketListView->setSelectedItem(nullptr);
    control.BasketRemoveItem();
    EXPECT_EQ(basket().Count(), 3) << "nothing selected, nothing removed";

    // Items count from 1, so this selects KEY2, the middle one. Its removal must close the gap and
    // leave KEY1 and KEY3 in their order.
    parts().lvBasketListView->setSelectedItem(basket().Item(2));
    control.BasketRemoveItem();
    // The test stops here on a wrong count, because the next lines read items 1 and 2 through
    // pointers.
    ASSERT_EQ(basket().Count(), 2);
    EXPECT_EQ(basket().Item(1)->Key(), QStringLiteral("KEY1"));
    EXPECT_EQ(basket().Item(2)->Key(), QStringLiteral("KEY3"));

    control.BasketClear();
    EXPECT_EQ(basket().Count(), 0);
    control.BasketClear();
    EXPECT_EQ(basket().Count(), 0) << "an empty basket clears again";
}

// Frames follow the page on show: a bookmark frames its cell only while its own page is displayed,
// and one with an unusable page or cell frames nothing and disturbs no other.
TEST_F(ListTabs, BookmarkFramesShowOnlyOnTheirOwnPage)
{
    // K0 and K1 share page 2, and K1 takes cell 25, the last one of a page. K2 puts a single frame
    // on page 1.
    addBookmark(QStringLiteral("K0"), QStringLiteral("2"), QStringLiteral("3"));
    addBookmark(QStringLiteral("K1"), QStringLiteral("2"), QStringLiteral("25"));
    addBookmark(QStringLiteral("K2"), QStringLiteral("1"), QStringLiteral("7"));
    addBookmark(QStringLiteral("K3"), QStringLiteral("x"), QStringLiteral("9"));  // no page
    addBookmark(QStringLiteral("K4"), QStringLiteral("1"), QStringLiteral("26")); // no such cell
    addBookmark(QStringLiteral("K5"), QStringLiteral("3"), QStringLiteral("0"));  // no such cell
    // Page 3 expects no frames because its one bookmark names cell 0. Page 1 is shown a second
    // time at the end, so frames left over from page 2 would be noticed and the frame on cell 7
    // has to come back.
    const struct {
        qint32 page;
        QList<int> framed;
    } cases[] = {{1, {7}}, {2, {3, 25}}, {3, {}}, {1, {7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        EXPECT_EQ(framedCells(), c.framed);
    }
    control.BookmarksClear();
    EXPECT_EQ(bookmarks().Count(), 0);
    // Cell 7 was framed on this page just before the bookmarks were cleared, so showing the page
    // again would reveal a frame that outlived its bookmark.
    showPage(1);
    EXPECT_EQ(framedCells(), QList<int>{});
}

TEST_F(ListTabs, RefreshingTheFolderSwitchesTheMagnifierOff)
{
    // The flag is set directly in the shared state, without the toolbar, since only the effect of
    // setting the path matters here.
    control.behaviours().state.MagnifierOn = true;
    // The same path is given again: even an unchanged folder has to count as a refresh.
    control.setPath(folder.path());
    EXPECT_FALSE(control.behaviours().state.MagnifierOn);
}

// The tab settings a host stores, for one way of starting the control.
struct TabSettings {
    // Ends up in the name of the generated test, so it must be unique among the rows and consist
    // of letters and digits.
    const char* name;
    bool files;
    bool basket;
    bool bookmarks;
    // The height of the tab strip; 0 leaves no strip to click, which choose() allows for.
    qint16 tabHeight;
    // UTF-8 text for the thumbnail tab. It is expected back unchanged, with its ampersand or as an
    // empty caption.
    const char* caption;
};

// GoogleTest finds this overload by argument type and prints the row's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const TabSettings& s, std::ostream* os) { *os << s.name; }

// A shown control with magnifier mode on (from its toolbar button), on 30 pictures, started
// with one row of tab settings.
class TabGroups : public ::testing::TestWithParam<TabSettings> {
protected:
    // The order matters: settings, show, path and only then the toolbar click, because setting a
    // path switches the magnifier off again.
    TabGroups()
    {
        const TabSettings& s = GetParam();
        // 30 pictures make one full page of 25 and a second page of 5, so the last cell of page 1
        // has a picture too.
        folder.addJpegs(30);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabFiles"), s.files);
        bag.set(QStringLiteral("TabBasket"), s.basket);
        bag.set(QStringLiteral("TabBookmarks"), s.bookmarks);
        // The value is stored explicitly as a 16-bit integer, so the variant keeps the type of the
        // field instead of widening it to int.
        bag.set(QStringLiteral("TabHeight"), QVariant::fromValue<qint16>(s.tabHeight));
        bag.set(QStringLiteral("TabThumbnailsCaption"), QString::fromUtf8(s.caption));
        bag.set(QStringLiteral("Zoom"), true);
        control.ReadProperties(bag);
        control.show();
        control.setPath(folder.path());
        QTest::mouseClick(parts().tbThumbToolbar->button(ToolbarKey::Magnifier), Qt::LeftButton);
    }
    ConstituentParts& parts() { return control.behaviours().parts; }
    // Chosen as the user does, on the tab strip; with no strip to click (a tab height of 0)
    // the control's own way, as the basket icon and GoToThumbNail do.
    void choose(int tab)
    {
        if (parts().tabContainer->tabBar()->isVisible())
            vk::test::clickTab(parts().tabContainer, tab);
        else
            parts().tabContainer->setTab(tab);
    }
    // The parts that each tab shows, with the tab they belong to.
    QList<QPair<QWidget*, int>> tabbedParts()
    {
        ConstituentParts& p = parts();
        // The first and the last thumbnail stand for the whole grid of cells; the other entries
        // are checked one by one.
        return {{p.picThumbContainer1, TabPage::Thumbnails},
                {p.picThumbNail[1], TabPage::Thumbnails},
                {p.picThumbNail[ThumbsPerPage], TabPage::Thumbnails},
                {p.picThumbContainer1RightBuddy, TabPage::Thumbnails},
                {p.cmdPageNavigator[0], TabPage::Thumbnails},
                {p.txtGoToPage, TabPage::Thumbnails},
                {p.cmdPageNavigator[1], TabPage::Thumbnails},
                {p.StatusBar1, TabPage::Thumbnails},
                {p.tbThumbToolbar, TabPage::Thumbnails},
                {p.picThumbBasket1, TabPage::Thumbnails},
                {p.imgBasketIcon, TabPage::Thumbnails},
                {p.lvFileListView, TabPage::Files},
                {p.lvPicturePreview, TabPage::Files},
                {p.lvBasketListView, TabPage::Basket},
                {p.lvBasketPreview, TabPage::Basket},
                {p.lvBookMarksListview, TabPage::Bookmarks},
                {p.lvBookmarkPreview, TabPage::Bookmarks}};
    }
    // These two parts belong to the thumbnail tab but also need the basket to be switched on, so
    // the visibility check treats them apart from the tab's other parts.
    bool basketPart(const QWidget* part) { return part == parts().picThumbBasket1 || part == parts().imgBasketIcon; }

    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

// Within a pixel of the twips rectangle: parts are placed in whole pixels.
::testing::AssertionResult placedNear(const QWidget* part, const QRect& twips)
{
    // The widget's pixel rectangle is turned back into twips, so both sides are compared in the
    // same unit.
    const QRect actual = twipsGeometry(part);
    // The limit is strict: a difference of one whole pixel already fails. At 15 twips to a pixel,
    // for instance, 350 lies between 345 and 360, so rounding either way is off by 10 at most and
    // passes.
    const auto near = [](int a, int b) { return std::abs(a - b) < TwipsPerPixel; };
    if (near(actual.x(), twips.x()) && near(actual.y(), twips.y()) && near(actual.width(), twips.width())
        && near(actual.height(), twips.height()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << part->objectName().toStdString() << " at " << actual.x() << ", " << actual.y()
                                         << ", " << actual.width() << " x " << actual.height();
}

// Takes the control through a series of tabs and checks visibility and placement after each
// choice; at the end it compares the thumbnail page with what was noted before the first switch.
TEST_P(TabGroups, EveryChosenTabShowsItsOwnPartsAndTheThumbnailTabAllOfItsOwnAgain)
{
    const TabSettings& s = GetParam();
    ConstituentParts& p = parts();
    // Confirms that the click in the fixture took effect; otherwise the magnifier checks at the
    // end would have nothing to preserve.
    ASSERT_TRUE(control.behaviours().state.MagnifierOn);
    const QString statusLine = p.StatusBar1->panelText(StatusPanel::StatusLine);
    const QString magnifierCaption = p.mnuThumbNailPreviewMagnifier->Caption();
    // An empty status line would make the comparison at the end pass without proving anything.
    ASSERT_FALSE(statusLine.isEmpty());

    QList<int> listTabs;
    // Keeps only the tabs this row switches on, since the others cannot be chosen.
    for (const auto& [tab, on] : {std::pair{TabPage::Files, s.files}, {TabPage::Basket, s.basket},
                                  {TabPage::Bookmarks, s.bookmarks}})
        if (on)
            listTabs << tab;
    // Each list tab from the thumbnail tab and back, then from one list tab to the next.
    QList<int> choices;
    for (int tab : listTabs)
        choices << tab << TabPage::Thumbnails;
    // Runs backwards through the list tabs. With Files and Basket on, the choices become Files,
    // Thumbnails, Basket, Thumbnails, Basket, Files, Thumbnails, which includes a direct step
    // between two list tabs.
    for (int i = int(listTabs.size()) - 1; i >= 0; --i)
        choices << listTabs[i];
    // The checks after the loop rely on the thumbnail tab being the last one chosen.
    choices << TabPage::Thumbnails;

    for (int tab : choices) {
        SCOPED_TRACE(::testing::Message() << "tab " << tab);
        choose(tab);
        // If the tab did not change, each check below would fail for the same reason, so the test
        // ends here.
        ASSERT_EQ(p.tabContainer->Tab(), tab);
        // A part is expected when its tab is the chosen one; in a row without the basket, the two
        // basket parts stay hidden on the thumbnail tab as well.
        for (const auto& [part, ownTab] : tabbedParts())
            EXPECT_EQ(part->isVisible(), ownTab == tab && (s.basket || !basketPart(part)))
                << part->objectName().toStdString();
        // Every list and its preview are placed anew on every choice, shown or not: the list
        // 200 narrower than the tab container, its preview below it from 6000, as wide.
        for (const auto& [list, preview] : {std::pair<QWidget*, QWidget*>{p.lvFileListView, p.lvPicturePreview},
                                            {p.lvBasketListView, p.lvBasketPreview},
                                            {p.lvBookMarksListview, p.lvBookmarkPreview}}) {
            // The list ends at 350 + 5500 = 5850, which leaves 150 before the preview at 6000. The
            // same rectangles are expected for tab heights of 0, 300 and 600.
            EXPECT_TRUE(placedNear(list, {75, 350, 11900, 5500}));
            EXPECT_TRUE(placedNear(preview, {75, 6000, 11900, 4000}));
            // Compared exactly and in pixels: both could pass the tolerance above and still be a
            // pixel out of line with each other.
            EXPECT_EQ(preview->x(), list->x()) << preview->objectName().toStdString();
            EXPECT_EQ(preview->width(), list->width()) << preview->objectName().toStdString();
        }
    }
    // Back on the thumbnail tab, the page is as it was left.
    EXPECT_EQ(p.tabContainer->tabCaption(TabPage::Thumbnails), QString::fromUtf8(s.caption));
    EXPECT_EQ(p.tabContainer->tabHeight(), s.tabHeight);
    EXPECT_EQ(p.StatusBar1->panelText(StatusPanel::StatusLine), statusLine);
    EXPECT_TRUE(control.behaviours().state.MagnifierOn);
    EXPECT_EQ(p.mnuThumbNailPreviewMagnifier->Caption(), magnifierCaption);
    // Magnifier mode and the magnifier's own box are separate things: the mode is still on, yet
    // the box must not be showing after the switches.
    EXPECT_FALSE(p.picMagnifier->isVisible());
    EXPECT_TRUE(p.tbThumbToolbar->isButtonVisible(ToolbarKey::Magnifier));
}

// Each row covers a different start: all tabs, no basket, a single list tab with a tall strip, an
// empty caption and no strip at all. The lambda turns the row's name into the suffix of the test's
// name.
INSTANTIATE_TEST_SUITE_P(
    ListTabs, TabGroups,
    ::testing::Values(TabSettings{"AllTabs", true, true, true, 300, "Thumbnails"},
                      TabSettings{"NoBasket", true, false, true, 300, "Thumbnails"},
                      TabSettings{"BasketOnlyTallStrip", false, true, false, 600, "&Pictures"},
                      TabSettings{"BookmarksOnlyUncaptioned", false, false, true, 300, ""},
                      TabSettings{"FilesAndBasketNoStrip", true, true, false, 0, "Thumbnails"}),
    [](const ::testing::TestParamInfo<TabSettings>& info) { return std::string(info.param.name); });

} // namespace
