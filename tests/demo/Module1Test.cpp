// SPDX-License-Identifier: MIT
#include "demo/Module1.h"

#include "platform/AutomationError.h"
#include "tests/support/PictureFolder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// Checks quickSort and fileList against expected lists held in Qt containers. Each SortCase builds
// an input that the parameterised test sorts in a StringArray copy, while std::sort on a
// QStringList gives the answer to compare with. StringArray positions count from 1 and QStringList
// indexes from 0, so a range lo..hi becomes begin + (lo - 1) up to begin + hi. The two
// hand-ordered name lists serve both the sort test and the folder listing test.
QStringList randomStrings(int count, int alphabet, int maxLength, unsigned seed)
{
    // The engine's sequence is fixed by the C++ standard, and plain modulo is used below instead
    // of a library distribution, whose results vary between implementations. A failing list
    // therefore comes back on every run.
    std::mt19937 random(seed);
    QStringList list;
    for (int i = 0; i < count; ++i) {
        QString s;
        // Lengths run from 0 to maxLength inclusive, so empty strings turn up among the results.
        const int length = int(random() % unsigned(maxLength + 1));
        for (int c = 0; c < length; ++c) {
            // Upper- and lower-case letters, so the code-unit order is visible.
            const int letter = int(random() % unsigned(alphabet));
            // Even numbers give upper case and odd ones lower case: 0 is A, 1 is a, 2 is B, 3 is
            // b. An alphabet of 52 ends at z; a larger one would run past the letters.
            s.append(QChar(letter % 2 ? u'a' + letter / 2 : u'A' + letter / 2));
        }
        list.append(s);
    }
    return list;
}

// The name becomes the suffix of the test's name, so it has to be unique and made of letters and
// digits. The list is built by make inside the test body.
struct SortCase {
    const char* name;
    std::function<QStringList()> make;
};

class QuickSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(QuickSortTest, SortsLikeStdSortWholeAndInsideSubRanges)
{
    const StringArray original(GetParam().make());
    // UBound is the last position and also the number of elements, so an empty list gives 0 and
    // the call below gets the range 1..0.
    const int size = original.UBound();

    StringArray whole = original;
    quickSort(whole, 1, size);
    QStringList expected = original.values();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(whole.values(), expected);

    // Sub-ranges, also ones reaching past the ends: only lo..hi (cut to 1..size) changes.
    const std::pair<int, int> ranges[] = {{2, size - 1}, {size / 3, size / 2}, {-3, size / 2}, {size / 2, size + 4},
                                          {size / 2, size / 2}, {size, 1}};
    // With the seven strings of CaseOnly the ranges are 2..6, 2..3, -3..3, 3..11, 3..3 and 7..1.
    // After cutting, -3..3 is compared as 1..3 and 3..11 as 3..7.
    for (const auto& [lo, hi] : ranges) {
        StringArray part = original;
        quickSort(part, lo, hi);
        QStringList want = original.values();
        const int from = std::max(lo, 1);
        const int to = std::min(hi, size);
        // A reversed range such as 7..1 would hand std::sort an end before its beginning, which is
        // undefined. Such ranges, and those of one element, expect an unchanged list.
        if (from < to)
            std::sort(want.begin() + (from - 1), want.begin() + to);
        // The whole list is compared, so an element moved outside the range fails too.
        EXPECT_EQ(part.values(), want) << "range " << lo << ".." << hi;
    }
}

QStringList sortedNames()
{
    // Fixed arguments make the Sorted and Reversed cases use the same strings, built from A to J
    // and a to j.
    QStringList list = randomStrings(300, 20, 6, 3);
    std::sort(list.begin(), list.end());
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, QuickSortTest,
    ::testing::Values(SortCase{"Random", [] { return randomStrings(500, 52, 8, 1); }},
                      SortCase{"ManyDuplicates", [] { return randomStrings(400, 4, 2, 2); }},
                      SortCase{"Sorted", sortedNames},
                      SortCase{"Reversed",
                               [] {
                                   QStringList list = sortedNames();
                                   std::reverse(list.begin(), list.end());
                                   return list;
                               }},
                      SortCase{"AllEqual", [] { return QStringList(200, QStringLiteral("same")); }},
                      SortCase{"TwoValues",
                               [] {
                                   // One letter at most from an alphabet of two gives empty
                                   // strings, A and a. Removing the empty ones leaves two distinct
                                   // values, in a list shorter than 300.
                                   QStringList list = randomStrings(300, 2, 1, 4);
                                   list.removeAll(QString());
                                   return list;
                               }},
                      SortCase{"CaseOnly", [] { return QStringList{"b", "B", "a", "A", "ab", "Ab", "aB"}; }},
                      SortCase{"OneElement", [] { return QStringList{QStringLiteral("only")}; }},
                      SortCase{"Empty", [] { return QStringList(); }}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// Code-unit order, where a case-blind or a code-point comparison orders otherwise: upper case
// before lower case, Latin-1 letters after ASCII, and a character beyond the first 65,536 (two
// code units from 0xD800 up) before one near the top of them.
const QStringList CodeUnitOrder{QStringLiteral("B.jpg"),      QStringLiteral("Z.jpg"),
                                QStringLiteral("a.jpg"),      QStringLiteral("b.jpg"),
                                QStringLiteral("z.jpg"),      QStringLiteral("\u00c4.jpg"),
                                QStringLiteral("\u00e9.jpg"), QStringLiteral("\U0001F600.jpg"),
                                QStringLiteral("\uFF3A.jpg")};
// The same nine names as CodeUnitOrder, shuffled. B.jpg and b.jpg are both among them, so the
// folder test needs a file system that tells names apart by case.
const QStringList ListingOrder{QStringLiteral("z.jpg"),      QStringLiteral("b.jpg"),
                               QStringLiteral("\uFF3A.jpg"), QStringLiteral("a.jpg"),
                               QStringLiteral("\u00e9.jpg"), QStringLiteral("B.jpg"),
                               QStringLiteral("\U0001F600.jpg"), QStringLiteral("Z.jpg"),
                               QStringLiteral("\u00c4.jpg")};

TEST(QuickSort, OrdersCodeUnitByCodeUnit)
{
    StringArray list(ListingOrder);
    quickSort(list, 1, list.UBound());
    EXPECT_EQ(list.values(), CodeUnitOrder);
}

TEST(QuickSort, ManyEqualStringsFinish)
{
    // Equal keys are the hard input for a quick sort: a partition that fails to split them takes
    // quadratic time and recurses once per element.
    StringArray equal(32500);
    quickSort(equal, 1, equal.UBound());
    EXPECT_EQ(equal.values(), QStringList(32500, QString()));

    // Equal strings mixed with a few others end as one sorted run too.
    QStringList mixed(32500, QStringLiteral("m"));
    // Index 0 becomes a, 97 becomes z, 194 a again, up to 32495: 168 of each, spread among the m
    // strings.
    for (int i = 0; i < 32500; i += 97)
        mixed[i] = i % 2 ? QStringLiteral("z") : QStringLiteral("a");
    // Filled before mixed is sorted into the expected result; the other way round, quickSort would
    // get a list already in order.
    StringArray sorted(mixed);
    std::sort(mixed.begin(), mixed.end());
    quickSort(sorted, 1, sorted.UBound());
    EXPECT_EQ(sorted.values(), mixed);
}

TEST(FileList, GivesNamesPathsOrEmptyTextsAtPositionsOneUpInCodeUnitOrder)
{
    vk::test::PictureFolder folder;
    for (const QString& name : ListingOrder)
        folder.addFile(name);
    QDir(folder.path()).mkdir(QStringLiteral("sub")); // a folder is no file

    // All paths share the folder's prefix, so they sort as the bare names do.
    QStringList paths;
    for (const QString& name : CodeUnitOrder)
        paths.append(folder.filePath(name));
    const struct {
        FileListMode mode;
        QStringList expected;
    } cases[] = {{FileListMode::Names, CodeUnitOrder},
                 {FileListMode::Paths, paths},
                 {FileListMode::Nothing, QStringList(CodeUnitOrder.size(), QString())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        const StringArray list = fileList(folder.path(), c.mode);
        // Stops here on a wrong count, before positions 1 and UBound are read. Nothing mode too
        // must give one entry per file.
        ASSERT_EQ(list.UBound(), CodeUnitOrder.size());
        EXPECT_EQ(list[1], c.expected.first());
        EXPECT_EQ(list[list.UBound()], c.expected.last());
        EXPECT_EQ(list.values(), c.expected);
    }
    // An existing folder without files gives an empty list, whereas a missing one throws, as the
    // next test checks.
    EXPECT_EQ(fileList(folder.filePath(QStringLiteral("sub")), FileListMode::Names).UBound(), 0);
}

TEST(FileList, MissingFolderThrows)
{
    vk::test::PictureFolder folder;
    EXPECT_THROW(fileList(folder.filePath(QStringLiteral("missing")), FileListMode::Names), vk::AutomationError);
}

} // namespace
