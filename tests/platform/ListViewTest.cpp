// SPDX-License-Identifier: MIT
#include "platform/AutomationError.h"
#include "platform/ListView.h"

#include <QDateTime>
#include <QLocale>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace vk;

namespace {

TEST(ListItems, KeyedOneBasedItemsWithSubItems)
{
    ListView view;
    ListItems& items = view.listItems();
    ListItem* a = items.Add(QStringLiteral("KEY1"), QStringLiteral("b.jpg"));
    a->setSubItem(4, QStringLiteral("3 KB"));
    items.Add(QStringLiteral("KEY2"), QStringLiteral("a.jpg"));
    items.Add(1, QStringLiteral("KEY3"), QStringLiteral("first.jpg"));
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(1)->Text(), QStringLiteral("first.jpg"));
    EXPECT_EQ(items.Item(QStringLiteral("KEY1"))->Index(), 2);
    EXPECT_EQ(a->SubItems(4), QStringLiteral("3 KB"));
    EXPECT_EQ(a->SubItems(2), QString());
    EXPECT_THROW(items.Add(QStringLiteral("KEY2"), QStringLiteral("dup")), AutomationError);
    EXPECT_THROW(items.Item(4), AutomationError);
    EXPECT_THROW(items.Item(QStringLiteral("KEY9")), AutomationError);
    items.Remove(1);
    EXPECT_EQ(items.Item(1)->Key(), QStringLiteral("KEY1"));
}

TEST(ListItems, DatesAreFormattedWhenRead)
{
    ListView view;
    ListItem* item = view.listItems().Add(QStringLiteral("KEY1"), QStringLiteral("a"));
    const qint64 localNoon = QDateTime(QDate(2010, 11, 26), QTime(12, 30, 5)).toMSecsSinceEpoch();
    const qint64 localMidnight = QDateTime(QDate(2010, 11, 26), QTime(0, 0)).toMSecsSinceEpoch();
    item->setSubItemDate(1, localNoon);
    item->setSubItemDate(2, localMidnight);
    const QString noon = item->SubItems(1);
    EXPECT_TRUE(noon.startsWith(QLocale::system().toString(QDate(2010, 11, 26), QLocale::ShortFormat))) << noon.toStdString();
    EXPECT_TRUE(noon.contains(QStringLiteral("30"))) << noon.toStdString();
    EXPECT_EQ(item->SubItems(2), QLocale::system().toString(QDate(2010, 11, 26), QLocale::ShortFormat))
        << "the time is left out at midnight";
}

TEST(ListItems, SortingByAColumnsTextBothWays)
{
    ListView view;
    ListItems& items = view.listItems();
    const char* sizes[] = {"10 KB", "9 KB", "100 KB", "b"};
    for (int i = 0; i < 4; ++i)
        items.Add(QStringLiteral("KEY%1").arg(i + 1), QString::fromLatin1(sizes[i]))->setSubItem(1, QString::number(i));
    view.setSortKey(0);
    view.setSorted(true);
    QStringList order;
    for (int i = 1; i <= items.Count(); ++i)
        order << items.Item(i)->Text();
    EXPECT_EQ(order, (QStringList{"10 KB", "100 KB", "9 KB", "b"})) << "sizes sort as text";
    view.setSortOrder(1);
    EXPECT_EQ(items.Item(1)->Text(), QStringLiteral("b"));
    items.Add(QStringLiteral("KEY9"), QStringLiteral("c"));
    EXPECT_EQ(items.Item(1)->Text(), QStringLiteral("c")) << "a sorted list keeps new items in order";
}

TEST(ListView, AHiddenListFillsWithoutItsViewAndShowsAllWhenShown)
{
    ListView view;
    view.addColumnHeader(QStringLiteral("File Name"));
    view.addColumnHeader(QStringLiteral("Size"));
    for (int i = 1; i <= 500; ++i)
        view.listItems().Add(QStringLiteral("KEY%1").arg(i), QStringLiteral("f%1").arg(i));
    EXPECT_EQ(view.view()->model()->rowCount(), 0);
    view.show();
    EXPECT_EQ(view.view()->model()->rowCount(), 500);
    EXPECT_EQ(view.view()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
    view.setSelectedItem(view.listItems().Item(QStringLiteral("KEY7")));
    view.hide();
    view.listItems().Add(QStringLiteral("KEY501"), QStringLiteral("late"));
    ASSERT_NE(view.SelectedItem(), nullptr);
    EXPECT_EQ(view.SelectedItem()->Key(), QStringLiteral("KEY7")) << "the selection outlives a hidden refill";
    view.listItems().Remove(QStringLiteral("KEY7"));
    EXPECT_EQ(view.SelectedItem(), nullptr);
}

} // namespace
