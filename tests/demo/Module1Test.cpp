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

// Checks quickSort against std::sort, and fileList against a folder made for the test. Each
// SortCase builds its list when its test runs; the test sorts copies of it, whole and over
// sub-ranges, and compares them with copies sorted by the standard library. The random lists come
// from mt19937 with a fixed seed and a plain remainder, so a failing list comes back the same on
// the next run.
QStringList randomStrings(int count, int alphabet, int maxLength, unsigned seed)
{
    std::mt19937 random(seed);
    QStringList list;
    for (int i = 0; i < count; ++i) {
        QString s;
        // The + 1 makes maxLength itself possible; 0 is possible too, so empty strings occur.
        const int length = int(random() % unsigned(maxLength + 1));
        for (int c = 0; c < length; ++c) {
            // Upper- and lower-case letters, so the code-unit order is visible.
            const int letter = int(random() % unsigned(alphabet));
            // Even numbers give capitals, odd ones small letters: 0 is A, 1 is a, 2 is B and 51 is
            // z, so an alphabet above 52 would run past the letters.
            s.append(QChar(letter % 2 ? u'a' + letter / 2 : u'A' + letter / 2));
        }
        list.append(s);
    }
    return list;
}

// name ends up in the test's name, so it must be unique in the suite and hold only letters, digits
// or underscores.
struct SortCase {
    const char* name;
    std::function<QStringList()> make;
};

class QuickSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(QuickSortTest, SortsLikeStdSortWholeAndInsideSubRanges)
{
    const QStringList original = GetParam().make();
    const int size = int(original.size());

    QStringList whole = original;
    quickSort(whole, 0, size - 1);
    QStringList expected = original;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(whole, expected);

    // Sub-ranges, also ones reaching past the ends: only lo..hi (cut to the list) changes.
    const std::pair<int, int> ranges[] = {{1, size - 2}, {size / 3, size / 2}, {-3, size / 2}, {size / 2, size + 4},
                                          {size / 2, size / 2}, {size - 1, 0}};
    for (const auto& [lo, hi] : ranges) {
        QStringList part = original;
        quickSort(part, lo, hi);
        QStringList want = original;
        // For the seven strings of CaseOnly, -3..3 is cut to 0..3 and 3..11 to 3..6.
        const int from = std::max(lo, 0);
        const int to = std::min(hi, size - 1);
        // One-element, reversed and empty ranges must leave the list as it was; skipping them also
        // keeps the iterators valid for an empty list. The end given to std::sort is exclusive,
        // hence the + 1.
        if (from < to)
            std::sort(want.begin() + from, want.begin() + to + 1);
        EXPECT_EQ(part, want) << "range " << lo << ".." << hi;
    }
}

QStringList sortedNames()
{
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
                                   // Length 0 or 1 over two letters gives only empty strings, A
                                   // and a; dropping the empty ones leaves two distinct values.
                                   QStringList list = randomStrings(300, 2, 1, 4);
                                   list.removeAll(QString());
                                   return list;
                               }},
                      SortCase{"CaseOnly", [] { return QStringList{"b", "B", "a", "A", "ab", "Ab", "aB"}; }},
                      SortCase{"OneElement", [] { return QStringList{QStringLiteral("only")}; }},
                      SortCase{"Empty", [] { return QStringList(); }}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(QuickSort, UpperCaseBeforeLowerCase)
{
    QStringList list{"b", "a", "B", "A"};
    quickSort(list, 0, 3);
    EXPECT_EQ(list, (QStringList{"A", "B", "a", "b"}));
}

// A partition that split off one element at a time would need about 528 million comparisons here.
TEST(QuickSort, ManyEqualStringsFinish)
{
    QStringList equal(32500, QString());
    quickSort(equal, 0, int(equal.size()) - 1);
    EXPECT_EQ(equal.size(), 32500);
    EXPECT_TRUE(std::all_of(equal.begin(), equal.end(), [](const QString& s) { return s.isEmpty(); }));

    // Equal strings mixed with a few others end as one sorted run too.
    QStringList mixed(32500, QStringLiteral("m"));
    // 97 is odd, so its multiples alternate between even and odd: 0 gets a, 97 gets z, 194 gets a.
    for (int i = 0; i < 32500; i += 97)
        mixed[i] = i % 2 ? QStringLiteral("z") : QStringLiteral("a");
    QStringList expected = mixed;
    std::sort(expected.begin(), expected.end());
    quickSort(mixed, 0, int(mixed.size()) - 1);
    EXPECT_EQ(mixed, expected);
}

TEST(FileList, GivesNamesPathsOrEmptyTextsInListingOrder)
{
    vk::test::PictureFolder folder;
    folder.addFile(QStringLiteral("b.txt"));
    folder.addFile(QStringLiteral("A.jpg"));
    folder.addFile(QStringLiteral("c.bmp"));
    QDir(folder.path()).mkdir(QStringLiteral("sub")); // a folder is no file

    // The files were added in another order, so the listing has to follow the names; b.txt shows
    // that it is not limited to pictures.
    const QStringList names{"A.jpg", "b.txt", "c.bmp"};
    EXPECT_EQ(fileList(folder.path(), 0), names);
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder.filePath(name));
    EXPECT_EQ(fileList(folder.path(), 1), paths);
    for (int mode : {2, -1, 7})
        EXPECT_EQ(fileList(folder.path(), mode), QStringList(3, QString())) << "mode " << mode;
}

TEST(FileList, MissingFolderThrows)
{
    vk::test::PictureFolder folder;
    EXPECT_THROW(fileList(folder.filePath(QStringLiteral("missing")), 0), vk::AutomationError);
}

} // namespace
