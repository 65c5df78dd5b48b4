// SPDX-License-Identifier: MIT
#include "platform/AutomationError.h"
#include "platform/ListView.h"

#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace vk;

namespace {

// Checks a list of keyed, one-based items and the Qt item view that shows it. The first tests work
// on the items alone: lookup, sub-items, dates read back as text, and stable sorting by a column.
// The others go through the view's model, counting its row and reset signals while items are
// added, removed, moved and sorted, and comparing the list's selected item with the view's. A list
// that has not been shown keeps its model empty, so the fixture shows its list before it selects
// or watches anything.
TEST(ListItems, KeyedOneBasedItemsWithSubItems)
{
    ListView view;
    ListItems& items = view.listItems();
    ListItem* a = items.Add(QStringLiteral("KEY1"), QStringLiteral("b.jpg"));
    a->setSubItem(4, QStringLiteral("3 KB"));
    items.Add(QStringLiteral("KEY2"), QStringLiteral("a.jpg"));
    // The position is one-based and the new item takes it, so KEY1 moves from 1 to 2. The pointer
    // `a` from the first Add must still work after this.
    items.Add(1, QStringLiteral("KEY3"), QStringLiteral("first.jpg"));
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(1)->Text(), QStringLiteral("first.jpg"));
    EXPECT_EQ(items.Item(QStringLiteral("KEY1"))->Index(), 2);
    EXPECT_EQ(a->SubItems(4), QStringLiteral("3 KB"));
    // Reading a sub-item that was not set, below one that was, gives an empty text and no error.
    EXPECT_EQ(a->SubItems(2), QString());
    EXPECT_THROW(items.Add(QStringLiteral("KEY2"), QStringLiteral("dup")), AutomationError);
    // Three items are in the list, so 4 is the first position past the end.
    EXPECT_THROW(items.Item(4), AutomationError);
    EXPECT_THROW(items.Item(QStringLiteral("KEY9")), AutomationError);
    items.Remove(1);
    EXPECT_EQ(items.Item(1)->Key(), QStringLiteral("KEY1"));
}

TEST(ListItems, DatesAreFormattedWhenRead)
{
    ListView view;
    ListItem* item = view.listItems().Add(QStringLiteral("KEY1"), QStringLiteral("a"));
    // Built from local time, because the text is compared with a local date. The minutes are 30
    // because those digits do not occur in the date's own numbers, so finding them shows that the
    // time was written.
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

// A sort case: the texts of the sorted column in insertion order (nullptr: no sub-item at
// all) and the order expected, as positions in that list.
struct SortCase {
    const char* name;
    // A null entry matters for columns 1 to 3, where the sub-item is then not set at all. Column 0
    // is the item's own text and gets an empty string instead.
    std::vector<const char*> texts;
    bool descending;
    // For {1, 2, 0, 3, 4} the list reads A.jpg, a.JPG, b.jpg, B.jpg, c: equal texts stay in
    // insertion order.
    std::vector<int> expected;
};

// Descending is not the ascending list read backwards, because ties keep their insertion order: c,
// then b.jpg before B.jpg, then A.jpg before a.JPG. Digits compare character by character, and a
// space comes before '0', so "10 KB" stands between "10" and "100".
const SortCase sortCases[] = {
    {"case does not matter, equal texts keep their order", {"b.jpg", "A.jpg", "a.JPG", "B.jpg", "c"}, false, {1, 2, 0, 3, 4}},
    {"descending reverses, equal texts still keep their order", {"b.jpg", "A.jpg", "a.JPG", "B.jpg", "c"}, true, {4, 0, 3, 1, 2}},
    {"digits sort as text", {"9", "10", "100", "1", "9 KB", "10 KB"}, false, {3, 1, 5, 2, 0, 4}},
    {"equal texts keep their order both ways", {"x", "X", "x"}, true, {0, 1, 2}},
    {"a missing sub-item is an empty text", {"b", nullptr, "a", ""}, false, {1, 3, 2, 0}},
    {"letters beyond ASCII fold too", {"\xc3\xa9t\xc3\xa9", "\xc3\x89T\xc3\x89", "ete"}, false, {2, 0, 1}},
};

// The list's order by `column`, as positions in insertion order (read from the keys).
std::vector<int> sortedPositions(ListView& view, const SortCase& c, int column)
{
    ListItems& items = view.listItems();
    // One view serves all cases and columns, so the items of the previous run have to go first.
    items.Clear();
    const int n = int(c.texts.size());
    for (int i = 0; i < n; ++i) {
        const QString text = QString::fromUtf8(c.texts[size_t(i)] ? c.texts[size_t(i)] : "");
        // The other columns hold texts in the reverse order, so sorting by a wrong one shows.
        const QString other(QChar(u'z' - i));
        // The key records the insertion position, K0, K1 and so on, which is how the sorted order
        // is read back below.
        ListItem* item = items.Add(QStringLiteral("K%1").arg(i), column == 0 ? text : other);
        for (int sub = 1; sub <= 3; ++sub) {
            if (sub != column)
                item->setSubItem(sub, other);
            else if (c.texts[size_t(i)])
                item->setSubItem(sub, text);
        }
    }
    // Column and direction are set while sorting is still off, and the items were added unsorted,
    // so that insertion order is what decides between equal texts.
    view.setSortKey(column);
    view.setSortOrder(c.descending ? 1 : 0);
    view.setSorted(true);
    std::vector<int> order;
    for (int i = 1; i <= items.Count(); ++i)
        order.push_back(items.Item(i)->Key().mid(1).toInt());
    // Sorting must be off again before the next call adds its items, or they would not go in by
    // insertion order.
    view.setSorted(false);
    return order;
}

TEST(ListItems, SortsByAnyColumnsTextWithoutCaseAndStably)
{
    ListView view;
    for (const SortCase& c : sortCases) {
        for (int column = 0; column <= 3; ++column)
            EXPECT_EQ(sortedPositions(view, c, column), c.expected) << c.name << ", column " << column;
    }
}

// A shown list of 20 items with the 10th selected, and spies on its model.
class ShownList : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.addColumnHeader(QStringLiteral("File Name"));
        view.addColumnHeader(QStringLiteral("Size"));
        // The texts are padded to two digits, f01 to f20, so that text order equals insertion
        // order. Unpadded, "f2" would sort after "f10".
        for (int i = 1; i <= 20; ++i)
            items().Add(QStringLiteral("KEY%1").arg(i), QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')));
        view.show();
        view.setSelectedItem(items().Item(QStringLiteral("KEY10")));
    }

    ListItems& items() { return view.listItems(); }
    QAbstractItemModel* model() { return view.view()->model(); }
    QStringList texts()
    {
        QStringList t;
        for (int row = 0; row < model()->rowCount(); ++row)
            t << model()->index(row, 0).data().toString();
        return t;
    }
    // The item the view shows as current and selected, checked against the list's own.
    void expectSelected(const char* key, const char* what)
    {
        // An ASSERT in a helper leaves only the helper, so the calling test goes on. It is here to
        // keep the lines below from using a null item.
        ASSERT_NE(view.SelectedItem(), nullptr) << what;
        EXPECT_EQ(view.SelectedItem()->Key(), QLatin1String(key)) << what;
        const QModelIndex current = view.view()->selectionModel()->currentIndex();
        // The list counts from one and the model's rows from zero.
        EXPECT_EQ(current.row(), view.SelectedItem()->Index() - 1) << what;
        EXPECT_EQ(current.data().toString(), view.SelectedItem()->Text()) << what;
        // selectedRows() gives indexes in column 0, so the current index is moved to that column
        // before the two are compared.
        EXPECT_EQ(view.view()->selectionModel()->selectedRows(), QModelIndexList{current.siblingAtColumn(0)}) << what;
    }

    ListView view;
};

struct RowCase {
    const char* name;
    std::function<void(ListItems&)> change;
    bool inserted; // else removed
    // The zero-based row the signal must name, for the list as the earlier cases have left it.
    int row;
};

TEST_F(ShownList, AddingAndRemovingTellsTheViewOfRowsAndKeepsTheSelection)
{
    // The cases run in order on one list. Twenty items become 23 with the three additions, so the
    // appended one is row 22. After the first item is removed again, KEY20 has NEW2 and nineteen
    // keyed items before it, which makes it row 20.
    const RowCase cases[] = {
        {"insert before the selection", [](ListItems& i) { i.Add(1, QStringLiteral("NEW"), QStringLiteral("new")); }, true, 0},
        {"insert after it", [](ListItems& i) { i.Add(15, QStringLiteral("NEW2"), QStringLiteral("new")); }, true, 14},
        {"append", [](ListItems& i) { i.Add(QStringLiteral("NEW3"), QStringLiteral("new")); }, true, 22},
        {"remove before the selection", [](ListItems& i) { i.Remove(1); }, false, 0},
        {"remove after it", [](ListItems& i) { i.Remove(QStringLiteral("KEY20")); }, false, 20},
    };
    for (const RowCase& c : cases) {
        // New spies for each case start their counts at zero. Arguments 1 and 2 of both row
        // signals are the first and last row, equal when one row changes.
        QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
        c.change(items());
        QSignalSpy& told = c.inserted ? inserted : removed;
        ASSERT_EQ(told.count(), 1) << c.name;
        EXPECT_EQ(told.at(0).at(1).toInt(), c.row) << c.name;
        EXPECT_EQ(told.at(0).at(2).toInt(), c.row) << c.name;
        EXPECT_EQ(inserted.count() + removed.count(), 1) << c.name;
        EXPECT_EQ(reset.count(), 0) << c.name;
        EXPECT_EQ(model()->rowCount(), items().Count()) << c.name;
        expectSelected("KEY10", c.name);
    }
    QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
    // Removing the selected item leaves nothing selected; the selection does not pass to a
    // neighbour.
    items().Remove(QStringLiteral("KEY10"));
    EXPECT_EQ(view.SelectedItem(), nullptr);
    EXPECT_FALSE(view.view()->selectionModel()->hasSelection());
    EXPECT_EQ(reset.count(), 0);
    items().Clear();
    EXPECT_EQ(reset.count(), 1) << "clearing is one reset";
    EXPECT_EQ(model()->rowCount(), 0);
}

TEST_F(ShownList, SortedInsertionsLandInSortedPlace)
{
    view.setSortKey(0);
    view.setSorted(true);
    struct Case {
        const char* text;
        int row;
    };
    // The first ten are "f01".."f20" already; an equal text goes after the equal ones.
    const Case cases[] = {{"a", 0}, {"F05b", 6}, {"zz", 22}, {"F10", 12}, {"", 0}};
    for (const Case& c : cases) {
        QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
        ListItem* item = items().Add(QStringLiteral("NEW_") + QLatin1String(c.text), QLatin1String(c.text));
        // F10 goes to row 12: "a", f01 to f05, F05b and f06 to f10 make twelve texts before it,
        // the equal "f10" among them.
        EXPECT_EQ(item->Index() - 1, c.row) << c.text;
        ASSERT_EQ(inserted.count(), 1) << c.text;
        EXPECT_EQ(inserted.at(0).at(1).toInt(), c.row) << c.text;
        EXPECT_EQ(reset.count(), 0) << c.text;
        expectSelected("KEY10", c.text);
    }
    QStringList sorted = texts();
    // Sorts a copy with an independent comparison. If the model was in order already, a stable
    // sort changes nothing.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(texts(), sorted);

    // A changed text moves its item, selected or not, to its new place.
    QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(model(), &QAbstractItemModel::rowsRemoved);
    items().Item(QStringLiteral("KEY10"))->setText(QStringLiteral("b"));
    EXPECT_EQ(items().Item(QStringLiteral("KEY10"))->Index(), 3) << "after \"\" and \"a\"";
    // The move is told as a removal of the row, without a reset, and the selection has to follow
    // the item to its new row.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    expectSelected("KEY10", "moved by its new text");
    items().Item(QStringLiteral("KEY3"))->setSubItem(1, QStringLiteral("12 KB"));
    EXPECT_EQ(removed.count(), 1) << "another column's text moves nothing";

    view.setSortOrder(1);
    EXPECT_EQ(reset.count(), 1) << "a new order is one reset";
    EXPECT_EQ(texts().front(), QStringLiteral("zz"));
    expectSelected("KEY10", "after the new order");
}

TEST(ListView, AHiddenListFillsWithoutItsViewAndShowsAllWhenShown)
{
    ListView view;
    view.addColumnHeader(QStringLiteral("File Name"));
    view.addColumnHeader(QStringLiteral("Size"));
    for (int i = 1; i <= 500; ++i)
        view.listItems().Add(QStringLiteral("KEY%1").arg(i), QStringLiteral("f%1").arg(i));
    // While hidden, the model has no rows although the list holds 500 items; showing the list
    // fills it.
    EXPECT_EQ(view.view()->model()->rowCount(), 0);
    view.show();
    EXPECT_EQ(view.view()->model()->rowCount(), 500);
    EXPECT_EQ(view.view()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
    view.setSelectedItem(view.listItems().Item(QStringLiteral("KEY7")));
    view.hide();
    view.listItems().Add(QStringLiteral("KEY501"), QStringLiteral("late"));
    ASSERT_NE(view.SelectedItem(), nullptr);
    EXPECT_EQ(view.SelectedItem()->Key(), QStringLiteral("KEY7")) << "the selection outlives a hidden refill";
    // The list is still hidden here, so the selection must be cleared without the help of the
    // view's model.
    view.listItems().Remove(QStringLiteral("KEY7"));
    EXPECT_EQ(view.SelectedItem(), nullptr);
}

} // namespace
