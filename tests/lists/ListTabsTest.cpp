// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// A shown control with every tab switched on, on a folder of 60 pictures (three pages).
class ListTabs : public ::testing::Test {
protected:
    ListTabs()
    {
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
    void addBookmark(const QString& key, const QString& page, const QString& cell)
    {
        ListItem* item = bookmarks().Add(key, QStringLiteral("mark ") + key);
        item->setSubItem(1, page);
        item->setSubItem(2, cell);
    }
    QList<int> framedCells()
    {
        QList<int> cells;
        for (int i = 1; i <= ThumbsPerPage; ++i)
            if (parts().picBorder[size_t(i)]->isVisibleTo(parts().picThumbContainer1))
                cells.append(i);
        return cells;
    }
    void showPage(qint32 page) { control.behaviours().navigator().ShowPage(page); }

    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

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
    const QList<QWidget*> groups = {p.lvFileListView,   p.lvPicturePreview,  p.lvBasketListView,
                                    p.lvBasketPreview,  p.lvBookMarksListview, p.lvBookmarkPreview,
                                    p.picThumbContainer1, p.picThumbContainer1RightBuddy, p.StatusBar1,
                                    p.picThumbBasket1};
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
    parts().lvBasketListView->setSelectedItem(nullptr);
    control.BasketRemoveItem();
    EXPECT_EQ(basket().Count(), 3) << "nothing selected, nothing removed";

    parts().lvBasketListView->setSelectedItem(basket().Item(2));
    control.BasketRemoveItem();
    ASSERT_EQ(basket().Count(), 2);
    EXPECT_EQ(basket().Item(1)->Key(), QStringLiteral("KEY1"));
    EXPECT_EQ(basket().Item(2)->Key(), QStringLiteral("KEY3"));

    control.BasketClear();
    EXPECT_EQ(basket().Count(), 0);
    control.BasketClear();
    EXPECT_EQ(basket().Count(), 0) << "an empty basket clears again";
}

TEST_F(ListTabs, BookmarkFramesShowOnlyOnTheirOwnPage)
{
    addBookmark(QStringLiteral("K0"), QStringLiteral("2"), QStringLiteral("3"));
    addBookmark(QStringLiteral("K1"), QStringLiteral("2"), QStringLiteral("25"));
    addBookmark(QStringLiteral("K2"), QStringLiteral("1"), QStringLiteral("7"));
    addBookmark(QStringLiteral("K3"), QStringLiteral("x"), QStringLiteral("9"));  // no page
    addBookmark(QStringLiteral("K4"), QStringLiteral("1"), QStringLiteral("26")); // no such cell
    addBookmark(QStringLiteral("K5"), QStringLiteral("3"), QStringLiteral("0"));  // no such cell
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
    showPage(1);
    EXPECT_EQ(framedCells(), QList<int>{});
}

TEST_F(ListTabs, RefreshingTheFolderSwitchesTheMagnifierOff)
{
    control.behaviours().state.MagnifierOn = true;
    control.setPath(folder.path());
    EXPECT_FALSE(control.behaviours().state.MagnifierOn);
}

} // namespace
