// SPDX-License-Identifier: MIT
#include "platform/ListView.h"

#include <QHeaderView>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vk;

namespace {

// Milliseconds in a day, 86,400,000. The 64-bit type is needed by the multiples below: 282 days
// are 24,364,800,000 ms, past a 32-bit integer.
constexpr qint64 Day = qint64(24) * 3600 * 1000;

// One column's cells as the lists fill them, and the order of the items (by their 0-based
// place of insertion) sorted ascending by text and by value.
struct ValueCase {
    const char* name;
    int column;
    // The cell at index i fills the item inserted at place i. Each function is handed the column,
    // so the same helper works for whichever column a case sorts.
    std::vector<std::function<void(ListItem&, int)>> cells;
    // Left empty when the order cannot be fixed in advance; the test then checks that the shown
    // texts are sorted.
    std::vector<int> byText;
    std::vector<int> byValue;
};

// Sets the item's own text and ignores the column, so it fits cases sorted by column 0.
auto name(const char* text)
{
    return [text](ListItem& item, int) { item.setText(QLatin1String(text)); };
}
// The size is given in bytes though the cell shows kilobytes: 2048 reads "2 KB".
auto bytes(qint64 size)
{
    return [size](ListItem& item, int column) { item.setSubItemKilobytes(column, size); };
}
auto date(qint64 msecs)
{
    return [msecs](ListItem& item, int column) { item.setSubItemDate(column, msecs); };
}
auto number(qint64 value)
{
    return [value](ListItem& item, int column) { item.setSubItemNumber(column, value); };
}
// A cell with text and no value behind it, to stand beside valued cells in one column.
auto text(const char* t)
{
    return [t](ListItem& item, int column) { item.setSubItem(column, QLatin1String(t)); };
}

// 1 Apr, 10 Jan and 10 Oct of one year: as day-first texts "01/04", "10/01", "10/10".
const qint64 Jan10 = 9 * Day;
// Days count from 1 January as 0 in a year of 365 days: 31 + 28 + 31 = 90.
const qint64 Apr1 = 90 * Day;
// The nine months before October have 273 days, and 9 more reach the 10th.
const qint64 Oct10 = 282 * Day;

// The orders are lists of insertion places. By text "285 KB" comes before "32 KB"; by value 32 KB
// comes first. Among names, text order puts "img10" before "IMG2", while natural order gives img1,
// IMG2, Img02b, img10. The long digit runs exceed 64 bits, so they must be compared without being
// turned into an integer: twenty nines come before a one with twenty zeros.
const ValueCase valueCases[] = {
    {"sizes by bytes, not by their kilobyte texts", 4,
     {bytes(36 * 1024), bytes(32 * 1024), bytes(286 * 1024), bytes(285 * 1024), bytes(1024), bytes(-1)},
     {5, 4, 3, 2, 1, 0}, // "0 KB", "1 KB", "285 KB", "286 KB", "32 KB", "36 KB"
     {5, 4, 1, 0, 3, 2}},
    {"dates by time", 2, {date(Oct10), date(Apr1), date(Jan10), date(-Day)}, {}, {3, 2, 1, 0}},
    {"names naturally and without case", 0,
     {name("img10.jpg"), name("IMG2.jpg"), name("img1.jpg"), name("Img02b.jpg"), name("a.jpg"), name("img.jpg"),
      name("img 3.jpg")},
     {4, 6, 5, 3, 2, 0, 1},
     {4, 6, 5, 2, 1, 3, 0}},
    {"big numbers in names and numbers", 1,
     {text("v99999999999999999999"), text("v100000000000000000000"), number(7), number(-3), text("v9")},
     {3, 2, 1, 4, 0},
     {3, 2, 4, 0, 1}},
};

// Reads the list in its present order. Items count from 1, and the key "K3" gives back insertion
// place 3.
std::vector<int> order(const ListItems& items)
{
    std::vector<int> o;
    for (int i = 1; i <= items.Count(); ++i)
        o.push_back(items.Item(i)->Key().mid(1).toInt());
    return o;
}

void fill(ListItems& items, const ValueCase& c)
{
    for (size_t i = 0; i < c.cells.size(); ++i) {
        // The item enters the list with the text "x" and gets its cell afterwards. In a list
        // already sorted, it must therefore move when the cell is set.
        ListItem* item = items.Add(QLatin1Char('K') + QString::number(i), QStringLiteral("x"));
        c.cells[i](*item, c.column);
    }
}

// A descending order is the exact mirror of the ascending one as long as no two cells compare
// equal, so new cases need distinct cells.
std::vector<int> reversed(std::vector<int> o) { return {o.rbegin(), o.rend()}; }

TEST(ListSortByValue, SortsValuesByValueAndTextsNaturallyBothWaysFilledBeforeOrAfterTheSort)
{
    for (const ValueCase& c : valueCases) {
        for (const SortKind kind : {SortKind::Text, SortKind::Value}) {
            const bool byValue = kind == SortKind::Value;
            const std::vector<int>& expected = byValue ? c.byValue : c.byText;
            for (const bool descending : {false, true}) {
                for (const bool sortFirst : {false, true}) { // items added into a sorted shown list
                    SCOPED_TRACE(::testing::Message() << c.name << (byValue ? ", by value" : ", by text")
                                                      << (descending ? ", descending" : "")
                                                      << (sortFirst ? ", added after the sort" : ""));
                    // A fresh view for each combination, so that no sort state carries over.
                    ListView view;
                    view.setSortKind(kind);
                    const auto sort = [&] {
                        view.setSortKey(c.column);
                        view.setSortOrder(descending ? 1 : 0);
                        view.setSorted(true);
                    };
                    // The view is shown and sorted while still empty, so each later insertion and
                    // cell change meets an active sort.
                    if (sortFirst) {
                        view.show();
                        sort();
                    }
                    fill(view.listItems(), c);
                    if (!sortFirst)
                        sort();
                    if (expected.empty()) { // text order of date texts depends on the locale's format
                        std::vector<QString> texts;
                        for (int i = 1; i <= view.listItems().Count(); ++i)
                            texts.push_back(view.listItems().Item(i)->SubItems(c.column).toCaseFolded());
                        // Reading backwards turns the descending check into an ascending one. Case
                        // is folded because the text order ignores it.
                        EXPECT_TRUE(descending ? std::is_sorted(texts.rbegin(), texts.rend())
                                               : std::is_sorted(texts.begin(), texts.end()));
                        continue;
                    }
                    EXPECT_EQ(order(view.listItems()), descending ? reversed(expected) : expected);
                }
            }
        }
    }
}

// Follows one cell from valued to plain text while the list stays sorted by value.
TEST(ListSortByValue, AValueSetAsTextSortsAsTextAndAValuedTextStaysValued)
{
    ListView view;
    view.setSortKind(SortKind::Value);
    ListItems& items = view.listItems();
    items.Add(QStringLiteral("K0"), QStringLiteral("a"))->setSubItemKilobytes(1, 2048);
    items.Add(QStringLiteral("K1"), QStringLiteral("b"))->setSubItemKilobytes(1, 10 * 1024);
    EXPECT_EQ(items.Item(1)->SubItems(1), QStringLiteral("2 KB")) << "its text made, its value kept";
    view.setSortKey(1);
    view.setSorted(true);
    EXPECT_EQ(order(items), (std::vector<int>{0, 1}));
    // The new text equals the one already shown, yet setting it drops the value 2048. The order
    // flips without another sort call, and natural text order alone would still put "2 KB" before
    // "10 KB".
    items.Item(QStringLiteral("K0"))->setSubItem(1, QStringLiteral("2 KB"));
    EXPECT_EQ(order(items), (std::vector<int>{1, 0})) << "a value sorts before any text";
}

TEST(ListSortByValue, TheHeaderMarksTheSortedColumnAndDirectionOnlyWhenAsked)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "indicator shown" : "indicator off");
        ListView view;
        // Three columns, so that the 0-based key 2 set below is the last section, "Size".
        for (const char* header : {"File Name", "Created", "Size"})
            view.addColumnHeader(QLatin1String(header));
        view.setSortIndicatorShown(shown);
        const QHeaderView* header = view.view()->header();
        EXPECT_EQ(header->isSortIndicatorShown(), shown);
        view.setSorted(true);
        view.setSortKey(2);
        view.setSortOrder(1);
        // Section and direction are checked in both passes: the header follows the sort even while
        // its indicator is hidden.
        EXPECT_EQ(header->sortIndicatorSection(), 2);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
        view.setSortOrder(0);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
        view.setSorted(false);
        EXPECT_EQ(header->sortIndicatorSection(), -1) << "an unsorted list marks no column";
    }
}

} // namespace
