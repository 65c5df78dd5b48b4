// SPDX-License-Identifier: MIT
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QHeaderView>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Checks two options of the files list, sorting by value and starting a new folder unsorted, by
// clicking column headers and reading back the rows, the sort settings and the header's sort
// indicator. The options travel in the services given to the control's constructor, so open()
// makes a new control for each case and has to run before the list or the state is read. Clicks
// count columns from 1 but the sort key and the header view count from 0, hence SizeHeader - 1 in
// the checks.
constexpr int NameHeader = 1; // 1-based, as the header reports a click
constexpr int SizeHeader = 5;

// A shown control with the Files tab on, made with the sorting options given.
class ListSortOptions : public ::testing::Test {
protected:
    void open(bool byValue, bool unsortedOnNewFolder)
    {
        Services services = fakes.services();
        services.thumbnails.listsSortByValue = byValue;
        services.thumbnails.filesListUnsortedOnNewFolder = unsortedOnNewFolder;
        // The new control is built before the old one is destroyed. Pointers taken from the old
        // one, such as its list, are dead afterwards.
        control = std::make_unique<ctlThumbViewA>(services);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabFiles"), true);
        control->ReadProperties(bag);
        control->show();
    }
    ControlState& state() { return control->behaviours().state; }
    ListView* filesList() { return control->behaviours().parts.lvFileListView; }
    QStringList names()
    {
        QStringList n;
        ListItems& items = filesList()->listItems();
        for (int i = 1; i <= items.Count(); ++i)
            n << items.Item(i)->Text();
        return n;
    }
    // A picture padded to `kilobytes`, so its size text is that number.
    static void addSized(PictureFolder& folder, const QString& name, int kilobytes)
    {
        QByteArray bytes = PictureFolder::jpegBytes(Qt::red, {8, 8});
        // The picture must be smaller than the size asked for, or no padding is added: for 2 KB it
        // has to stay under 2048 bytes.
        bytes.append(QByteArray(kilobytes * 1024 - bytes.size(), '\0'));
        folder.addFile(name, bytes);
    }

    FakeServices fakes;
    std::unique_ptr<ctlThumbViewA> control;
};

TEST_F(ListSortOptions, SizesAndNamesSortByValueOnlyWithTheOptionAndTheHeaderShowsIt)
{
    PictureFolder folder;
    addSized(folder, QStringLiteral("img10.jpg"), 100);
    addSized(folder, QStringLiteral("img2.jpg"), 10);
    addSized(folder, QStringLiteral("IMG1.jpg"), 2);
    // The files are chosen so that text and value disagree. As text "100 KB" comes before "2 KB"
    // and img10 before img2; by value 2 comes before 100 and img2 before img10.
    const struct {
        bool byValue;
        QStringList bySize;
        QStringList byName; // descending: the first click on the names reverses
    } cases[] = {
        {false, {"img2.jpg", "img10.jpg", "IMG1.jpg"}, {"img2.jpg", "img10.jpg", "IMG1.jpg"}}, // "10 KB" "100 KB" "2 KB"
        {true, {"IMG1.jpg", "img2.jpg", "img10.jpg"}, {"img10.jpg", "img2.jpg", "IMG1.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byValue ? "by value" : "by text");
        open(c.byValue, false);
        control->setPath(folder.path());
        emit filesList()->ColumnClick(NameHeader);
        EXPECT_EQ(names(), c.byName);
        // A click on another column keeps the current direction, so the names are turned back to
        // ascending first. Without this the sizes would come out descending.
        emit filesList()->ColumnClick(NameHeader);
        emit filesList()->ColumnClick(SizeHeader);
        EXPECT_EQ(names(), c.bySize);
        const QHeaderView* header = filesList()->view()->header();
        EXPECT_EQ(header->isSortIndicatorShown(), c.byValue);
        // The section and order are compared only where the indicator is shown, which is with
        // sorting by value.
        if (c.byValue) {
            EXPECT_EQ(header->sortIndicatorSection(), SizeHeader - 1);
            EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
        }
    }
}

TEST_F(ListSortOptions, ANewFolderStartsUnsortedOnlyWithTheOptionAndARescanKeepsTheSort)
{
    PictureFolder first;
    PictureFolder second;
    // Both folders hold the same names, so the path alone makes the second one new. The files are
    // added as b, c, a, yet the unsorted list is expected as a, b, c.
    for (const char* name : {"b.jpg", "c.jpg", "a.jpg"}) {
        first.addJpeg(QLatin1String(name));
        second.addJpeg(QLatin1String(name));
    }
    const QStringList folderOrder{"a.jpg", "b.jpg", "c.jpg"};
    const QStringList descending{"c.jpg", "b.jpg", "a.jpg"};
    using Pair = std::array<qint16, 2>;
    for (const bool unsorted : {false, true}) {
        SCOPED_TRACE(unsorted ? "unsorted on a new folder" : "the sort kept");
        // Sorting by value is on in both cases because expectSort also reads the header's
        // indicator.
        open(true, unsorted);
        control->setPath(first.path());
        emit filesList()->ColumnClick(NameHeader); // the first click on the names reverses
        ASSERT_EQ(names(), descending);
        emit filesList()->ColumnClick(SizeHeader); // equal sizes: the order stays, descending
        // Order 1 is descending. A section of -1 is how the header view says that no column is
        // marked.
        const auto expectSort = [this](bool sorted, int key, int order, Pair pair, const char* what) {
            EXPECT_EQ(filesList()->Sorted(), sorted) << what;
            EXPECT_EQ(filesList()->SortKey(), key) << what;
            EXPECT_EQ(filesList()->SortOrder(), order) << what;
            EXPECT_EQ((Pair{state().SortKeyState[ControlState::FilesSortPair],
                            state().SortKeyState[ControlState::FilesSortPair + 1]}),
                      pair)
                << what;
            EXPECT_EQ(filesList()->view()->header()->sortIndicatorSection(), sorted ? key : -1) << what;
        };
        // Setting the path already open must keep the sort whichever way the option stands, so
        // this check comes before the branch on `unsorted`.
        control->setPath(first.path());
        expectSort(true, SizeHeader - 1, 1, {4, 4}, "the same folder again keeps the sort");
        control->setPath(second.path());
        if (unsorted) {
            expectSort(false, 0, 0, {0, 0}, "a new folder, as in a new control");
            EXPECT_EQ(names(), folderOrder);
        } else {
            expectSort(true, SizeHeader - 1, 1, {4, 4}, "a new folder keeps the sort");
        }
        // Both cases end descending, by different ways. A kept sort carries its descending order
        // over from the sizes to the names, while the unsorted list is back at key 0 and order 0,
        // where the first click on the names reverses.
        emit filesList()->ColumnClick(NameHeader);
        EXPECT_EQ(names(), descending);
    }
}

} // namespace
