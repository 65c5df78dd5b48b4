// SPDX-License-Identifier: MIT
#include "demo/Form1.h"

#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "tests/support/EncodedPicture.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fifteen files fill the form exactly once: paged to 8, the fourteen thumbs take positions 1 to 7
// and 9 to 15, and Picture1 takes 8. Fifteen is also the most colourOf can tell apart, since the
// hue rises by 24 per file: file 15 gets 336, and one more would reach 360, which is the hue of
// file 1 again.
constexpr int FileCount = 15;

// File k (1-based) has its own solid colour.
QColor colourOf(int k) { return QColor::fromHsv((k - 1) * 24, 255, 230); }
// Pads the number to two digits so that name order and number order agree: pic02.jpg sorts before
// pic10.jpg, while pic2.jpg would sort after it. The tests compare files()[k - 1] with nameOf(k)
// and depend on this.
QString nameOf(int k) { return QStringLiteral("pic%1.jpg").arg(k, 2, 10, QLatin1Char('0')); }

// The tolerance absorbs what JPEG coding does to a solid colour but stays below the smallest step
// between neighbouring files. Files 3 and 4 have hues 48 and 72, about (230, 184, 0) and (184,
// 230, 0); they differ by 46 in red and in green, so they are not near.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

// The colour of a box's centre and corners when all of them agree, else an invalid colour.
QColor solidColour(const vk::PictureBox* box)
{
    const QImage& s = box->surface();
    const QColor centre = s.pixelColor(s.width() / 2, s.height() / 2);
    // The samples sit two pixels in from the edges; the last column is width - 1, hence width - 3.
    // A picture that leaves one of these points uncovered makes it differ from the centre, and the
    // result is then invalid.
    const QPoint corners[] = {{2, 2}, {s.width() - 3, 2}, {2, s.height() - 3}, {s.width() - 3, s.height() - 3}};
    for (const QPoint& p : corners) {
        if (!near(s.pixelColor(p), centre))
            return {};
    }
    return centre;
}

// Compares pixels exactly, without the tolerance of near(), because a single leftover pixel of an
// earlier drawing must fail. A surface of zero size counts as blank.
bool isBlank(const vk::PictureBox* box, const QColor& blank)
{
    const QImage& s = box->surface();
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixelColor(x, y) != blank)
                return false;
        }
    }
    return true;
}

// The form is built with the folder's path before SetUp writes the pictures, so the tests rely on
// the folder being read at the click on Command1 and not in the constructor. Tests drive the form
// through its buttons and Text1, then compare the boxes with the position arithmetic of
// positionOfThumb.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int k = 1; k <= FileCount; ++k)
            folder.addJpeg(nameOf(k), colourOf(k));
    }
    // The position each box shows (0: Picture1's), given the number n paged to.
    static int positionOfThumb(int k, int n) { return k < 7 ? n - 7 + k : n + k - 6; }

    // Every box shows the file at its position, or nothing where the array has no file there.
    void expectBoxesAt(int n, bool filesPresent = true)
    {
        // For n = 6, thumb(0) and thumb(1) stand at -1 and 0 and must be blank, thumb(2) shows
        // file 1 and thumb(13) shows file 13. With filesPresent false, positions 1 to 15 must be
        // blank too.
        const auto check = [&](const vk::PictureBox* box, int position, const char* what) {
            if (filesPresent && position >= 1 && position <= FileCount) {
                const QColor shown = solidColour(box);
                EXPECT_TRUE(shown.isValid() && near(shown, colourOf(position)))
                    << what << " should show file " << position << ", shows " << qPrintable(shown.name());
            } else {
                EXPECT_TRUE(isBlank(box, blank)) << what << " should be empty for position " << position;
            }
        };
        check(form.Picture1(), n, "Picture1");
        // The text from qPrintable points into a temporary that lives until the end of this full
        // expression, so it stays valid while check runs but must not be kept.
        for (int k = 0; k < Form1::ThumbCount; ++k)
            check(form.thumb(k), positionOfThumb(k, n), qPrintable(QStringLiteral("thumb(%1)").arg(k)));
        EXPECT_EQ(form.Text1()->Text(), QString::number(n));
    }

    // Declaration order matters: form is initialised from folder and messages, so both must be
    // declared above it, and it is destroyed before them.
    vk::test::PictureFolder folder;
    vk::test::FakeMessageBox messages;
    Form1 form{folder.path(), &messages};
    // Read from a box before any test has clicked a button, so it is the colour of an undrawn
    // surface and need not be written down here.
    const QColor blank = form.thumb(0)->surface().pixelColor(0, 0);
};

struct PartPlace {
    const char* name;
    int index; // -1: not one of an array
    QRect twips;
};

// Thumbs 0 to 6 form the top row and 7 to 13 the bottom row. The values are multiples of 15 twips,
// one pixel, so converting whole pixels back to twips gives them exactly; a new entry needs the
// same property for the comparison to hold.
const PartPlace Places[] = {
    {"thumb", 0, {120, 120, 1935, 1815}},     {"thumb", 1, {2280, 120, 2055, 1815}},
    {"thumb", 2, {4440, 120, 2055, 1815}},    {"thumb", 3, {6600, 120, 2055, 1815}},
    {"thumb", 4, {8760, 120, 2055, 1815}},    {"thumb", 5, {10920, 120, 2055, 1815}},
    {"thumb", 6, {13080, 120, 2055, 1815}},   {"thumb", 7, {120, 9120, 2055, 1815}},
    {"thumb", 8, {2280, 9120, 2055, 1815}},   {"thumb", 9, {4440, 9120, 2055, 1815}},
    {"thumb", 10, {6600, 9120, 2055, 1815}},  {"thumb", 11, {8760, 9120, 2055, 1815}},
    {"thumb", 12, {10920, 9120, 2055, 1815}}, {"thumb", 13, {13080, 9120, 2055, 1815}},
    {"Picture1", -1, {3240, 2160, 6495, 6015}},
};

TEST_F(Form1Test, PartsStandAtTheirPlacesWithoutOverlapping)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Thumb Nail View"));
    for (const PartPlace& place : Places) {
        QWidget* found = nullptr;
        // Members of an array share one object name, so the Index property picks the right one.
        // For Picture1 the index is -1, and the first half of the condition accepts it without
        // reading the property.
        for (QWidget* part : form.findChildren<QWidget*>(QLatin1String(place.name), Qt::FindDirectChildrenOnly)) {
            if (place.index < 0 || part->property("Index").toInt() == place.index)
                found = part;
        }
        ASSERT_TRUE(found) << place.name << "(" << place.index << ")";
        EXPECT_EQ(vk::twipsGeometry(found), place.twips) << place.name << "(" << place.index << ")";
    }
    EXPECT_EQ(form.Text1()->Text(), QStringLiteral("7"));
    EXPECT_EQ(form.Command2(0)->text(), QStringLiteral("<"));
    EXPECT_EQ(form.Command2(1)->text(), QStringLiteral(">"));
    EXPECT_EQ(form.Command1()->text(), QStringLiteral("INIT"));
    EXPECT_EQ(form.Command3()->text(), QStringLiteral("sorted files"));

    const QList<QWidget*> parts = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The fixed total makes the test fail when a part is added, so that its place gets considered
    // here too.
    EXPECT_EQ(parts.size(), Form1::ThumbCount + 8); // Picture1, Text1, Label1, four buttons, List1
    for (QWidget* a : parts) {
        EXPECT_TRUE(form.rect().contains(a->geometry())) << qPrintable(a->objectName()) << " lies outside the window";
        for (QWidget* b : parts) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << qPrintable(a->objectName()) << " overlaps " << qPrintable(b->objectName());
            }
        }
    }
}

// The number in Text1 starts at 7, so one step forward reaches 8, the only position at which all
// fifteen boxes have a file.
TEST_F(Form1Test, InitListsTheFolderAndNextShowsTheFileAroundTheNumber)
{
    form.Command1()->click();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].prompt, QStringLiteral("15")) << "the number of files alone";
    // The counter ends one past the last file: 15 files leave 16.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("16"));
    ASSERT_EQ(form.files().size(), FileCount);
    for (int k = 1; k <= FileCount; ++k)
        EXPECT_EQ(form.files()[k - 1]->Name(), nameOf(k));

    form.Command2(1)->click();
    expectBoxesAt(8);
    EXPECT_EQ(form.Label1()->text(), nameOf(8));
}

TEST_F(Form1Test, PreviousFromTheStartLeavesPositionsBelowOneEmpty)
{
    form.Command1()->click();
    form.Command2(1)->click(); // every box drawn first, so stale drawings would show
    form.Text1()->setText(QStringLiteral("7"));
    form.Command2(0)->click();
    // Paging back from 7 gives 6, so thumb(0) and thumb(1) fall to -1 and 0 and must lose the
    // files 1 and 2 drawn by the step before.
    expectBoxesAt(6);
    EXPECT_EQ(form.Label1()->text(), nameOf(6));

    // Further back than the array reaches, every box is cleared and no name shows.
    form.Text1()->setText(QStringLiteral("-5"));
    form.Command2(0)->click();
    // At -6 the boxes cover positions -13 to 1. The last one, thumb(13), stands at -6 + 13 - 6 =
    // 1, so the check expects file 1 there and blank boxes elsewhere.
    expectBoxesAt(-6);
    EXPECT_EQ(form.Label1()->text(), QString());
}

// The texts are the two ends of the signed 16-bit range. A step past either end must leave the
// number as it is instead of wrapping round or growing.
TEST_F(Form1Test, TheNumberStaysWithinSixteenBits)
{
    form.Text1()->setText(QStringLiteral("32767"));
    form.Command2(1)->click();
    EXPECT_EQ(form.Text1()->Text(), QStringLiteral("32767"));
    form.Text1()->setText(QStringLiteral("-32768"));
    form.Command2(0)->click();
    EXPECT_EQ(form.Text1()->Text(), QStringLiteral("-32768"));
}

// Command1 is not clicked, so there is no file to show, yet the number still moves from 7 to 8.
TEST_F(Form1Test, NextWithAnEmptyArrayShowsNothing)
{
    form.Command2(1)->click();
    expectBoxesAt(8, false);
    EXPECT_EQ(form.Label1()->text(), QString());
    EXPECT_TRUE(messages.calls.isEmpty());
}

// Two rounds on the same form show that nothing is carried over: a counter that went on would end
// at 31, and the list would hold 30 rows.
TEST_F(Form1Test, InitAgainRestartsTheCounter)
{
    for (int round = 0; round < 2; ++round) {
        form.Command1()->click();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("16")) << "round " << round;
        EXPECT_EQ(form.counter(), FileCount + 1);
        ASSERT_EQ(form.List1()->count(), FileCount) << "round " << round;
        for (int k = 1; k <= FileCount; ++k)
            EXPECT_EQ(form.List1()->item(k - 1)->text(), QStringLiteral("%1 ; %2").arg(k).arg(nameOf(k)));
    }
    EXPECT_EQ(messages.calls.size(), 2);
}

TEST_F(Form1Test, SortedFilesLeavesNothingToPage)
{
    form.Command1()->click();
    form.Command3()->click();
    ASSERT_EQ(messages.calls.size(), 2);
    EXPECT_EQ(messages.calls[1].prompt, QStringLiteral("15")) << "the sorted list's upper bound alone";
    EXPECT_EQ(form.counter(), FileCount + 1);
    ASSERT_EQ(form.files().size(), FileCount);
    // The array keeps its fifteen places but holds null pointers, so the size alone does not tell
    // whether there is a file to show. Paging has to cope with a null entry as well as with a
    // position outside the array.
    EXPECT_TRUE(std::all_of(form.files().begin(), form.files().end(), [](const vk::FilePtr& f) { return !f; }));

    form.Command2(1)->click();
    expectBoxesAt(8, false);
    EXPECT_EQ(form.Label1()->text(), QString());
}

TEST_F(Form1Test, MissingStartFolderIsReportedAndListsNothing)
{
    // A second form shares the fixture's message box. The fixture's own form is not clicked here,
    // so both recorded calls come from this one.
    Form1 missing(folder.filePath(QStringLiteral("missing")), &messages);
    missing.Command1()->click();
    missing.Command3()->click();
    EXPECT_EQ(messages.calls.size(), 2);
    EXPECT_TRUE(missing.files().isEmpty());
    EXPECT_EQ(missing.List1()->count(), 0);
}

TEST_F(Form1Test, OnlyAClickOnTheBackgroundCallsTheHandler)
{
    int calls = 0;
    form.setBackgroundClickHandler([&] { ++calls; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The point lies 100 twips below the bottom edge of thumb(6), which ends at 120 + 1815 = 1935.
    // The childAt check guards this choice: if the layout moves a part there, the test stops
    // instead of clicking that part.
    const QPoint background(vk::twipsToPixels(13080 + 1000), vk::twipsToPixels(120 + 1815 + 100));
    ASSERT_EQ(form.childAt(background), nullptr);
    QTest::mouseClick(&form, Qt::LeftButton, {}, background);
    EXPECT_EQ(calls, 1);
    // Qt passes a mouse event that a child ignores on to its parent, so clicks on the parts could
    // reach the form; the count must stay at 1.
    for (QWidget* part : {static_cast<QWidget*>(form.thumb(3)), static_cast<QWidget*>(form.Label1()),
                          static_cast<QWidget*>(form.Picture1())})
        QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
    EXPECT_EQ(calls, 1);
}

TEST(Form1Kinds, DrawsThePictureKindsItIsGivenAndByDefaultOnlyJpegBmpAndGif)
{
    vk::test::PictureFolder folder;
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    folder.addFile(QStringLiteral("shot.png"), vk::test::encoded(green, "png"));
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        vk::test::FakeMessageBox messages;
        Form1 form{folder.path(), &messages};
        // This test does not use the fixture, so it takes its own blank colour before anything is
        // drawn.
        const QColor blank = form.Picture1()->surface().pixelColor(0, 0);
        if (asked)
            form.setPictureKinds(vk::AllPictureKinds);
        form.Command1()->click();
        // Starting from 0, the step forward lands on position 1, where the single picture of this
        // folder would stand.
        form.Text1()->setText(QStringLiteral("0"));
        form.Command2(1)->click(); // file 1
        if (asked)
            EXPECT_TRUE(near(solidColour(form.Picture1()), Qt::green));
        else
            EXPECT_TRUE(isBlank(form.Picture1(), blank));
    }
}

} // namespace
