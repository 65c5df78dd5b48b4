// SPDX-License-Identifier: MIT
#include "core/ThumbGrid.h"
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/ColourValue.h"
#include "platform/PropertyBag.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vk {
namespace {

// Drives page changes through the routes a user or host has, namely buttons, keys, the go-to box,
// menu entries and GoToThumbNail, and checks that state, cells, status line and events agree
// afterwards. A request raises OnPageSelection, whose handler may change the page, then yields to
// pending events and paints. In the fixture, open() scans a folder and then empties the event log,
// so later log checks see just the requests under test, and showsPage() compares the result with
// the PageWindows table. Parameterised suites feed case tables through the same fixture.
constexpr short KeyCodePageUp = 33;
// Key codes as the KeyDown signal carries them, not Qt::Key values; the handler test rewrites one
// into the other.
constexpr short KeyCodeHome = 36;
constexpr qint32 NavigatorSoundId = 106;

// Reads the expected wave from the application's resources. A failed open gives an empty array, so
// a caller must also check that the sound is not empty.
QByteArray navigatorSound()
{
    QFile wave(QStringLiteral(":/vuekit07/wave/%1.wav").arg(NavigatorSoundId));
    return wave.open(QIODevice::ReadOnly) ? wave.readAll() : QByteArray();
}

// The catalogue window (FirstThumb to LastThumb) of each page the tests visit: page 1 shows
// 1 to 25, every later page starts at the last index of the one before it.
struct PageWindow {
    qint32 page;
    qint32 first;
    qint32 last;
};
// Page p runs from 25 * (p - 1) to 25 * p, so page 99 is 2450 to 2475 and page 0 is -25 to 0. Page
// 1 alone is lifted from 0 to 1. A later range spans 26 numbers for 25 cells: cell 25 of page 2
// holds 49, and 50 opens page 3.
constexpr PageWindow PageWindows[] = {{0, -25, 0}, {1, 1, 25}, {2, 25, 50}, {3, 50, 75}, {4, 75, 100}, {99, 2450, 2475}};

PageWindow windowOf(qint32 page)
{
    for (const PageWindow& w : PageWindows)
        if (w.page == page)
            return w;
    // Records a failure without stopping, so the caller still gets a window to compare with.
    ADD_FAILURE() << "no window listed for page " << page;
    return {page, 0, 0};
}

// Builds the whole text of panel 3. The arguments must stay in marker order, because each arg()
// call fills the lowest marker left.
QString statusLine(int pictures, int page, int pages, int first, int last, int cell = 0, int tag = 0)
{
    return QStringLiteral("Total Pictures : %1, Page : %2 of %3, Displaying : %4 - %5, Selected : %6 of %7")
        .arg(pictures)
        .arg(page)
        .arg(pages)
        .arg(first)
        .arg(last)
        .arg(cell)
        .arg(tag);
}

// A shown, active control on a folder of pictures (60 by default: three pages, the last one
// partly filled), with the Files tab so that tab changes can be seen.
class PageNavigation : public ::testing::Test {
public:
    // Uses ReadProperties with a bag in place of InitProperties, so that sounds and the Files tab
    // can be set. A failed ASSERT in here returns from open() but not from the calling test.
    void open(int pictures = 60, bool sounds = false)
    {
        folder.addJpegs(pictures);
        vk::MemoryPropertyBag bag;
        bag.set(QStringLiteral("Sounds"), sounds);
        bag.set(QStringLiteral("TabFiles"), true);
        control.ReadProperties(bag);
        control.show();
        control.activateWindow();
        // Focus and key handling need an active window, so nothing goes on before it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
        control.setPath(folder.path());
        ASSERT_EQ(state().TotalPictures, pictures);
        // Drops the events of the scan itself; tests then see just their own page requests.
        log.entries.clear();
    }
    ControlState& state() { return control.behaviours().state; }
    ConstituentParts& parts() { return control.behaviours().parts; }
    PictureBox* cell(int k) { return parts().picThumbNail[size_t(k)]; }
    QString status() { return parts().StatusBar1->panelText(3); }
    QString goToBox() { return parts().txtGoToPage->Text(); }
    // Goes straight to the navigator, without button or sound, but still raises OnPageSelection;
    // tests that count events clear the log afterwards.
    void showPage(qint32 page) { control.behaviours().navigator().ShowPage(page); }
    void pressEnterIn(const QString& text)
    {
        parts().txtGoToPage->setText(text);
        QTest::keyClick(parts().txtGoToPage, Qt::Key_Return);
    }
    // The answer must be queued first, because trigger() runs the input box before it returns.
    void otherPage(const QString& answer)
    {
        fakes.inputBox.answers.enqueue(answer);
        parts().mnuThumbNailPreviewGotoOtherPage->trigger();
    }
    QStringList pageSelections() const { return log.entries.filter(QStringLiteral("OnPageSelection:")); }

    // The cells agree with the page in the state: cell 1 holds FirstThumb, painted.
    ::testing::AssertionResult showsPage(qint32 page)
    {
        const qint32 first = windowOf(page).first;
        if (state().CurrentPage != page || state().FirstThumb != first || state().LastThumb != windowOf(page).last)
            return ::testing::AssertionFailure() << "state is page " << state().CurrentPage << ", "
                                                 << state().FirstThumb << " - " << state().LastThumb;
        // Page 0 starts below 1 and page 99 at 2450, above 60 pictures: both must show an empty
        // cell 1 without tag. Page 3 starts at 50 and has pictures.
        const bool hasPictures = first >= 1 && first <= state().TotalPictures;
        const QString tag = hasPictures ? QString::number(first) : QString();
        if (cell(1)->Tag() != tag)
            return ::testing::AssertionFailure() << "cell 1 tag '" << cell(1)->Tag().toStdString() << "'";
        // The background value is resolved through the cell's own palette; a centre pixel that
        // differs from it counts as painted.
        const QRgb back = colourFromValue(cell(1)->BackColor(), cell(1)->palette()).rgb();
        const bool painted = cell(1)->surface().pixel(cell(1)->surface().rect().center()) != back;
        if (painted != hasPictures)
            return ::testing::AssertionFailure() << "cell 1 is " << (painted ? "" : "not ") << "painted";
        if (goToBox() != QString::number(page))
            return ::testing::AssertionFailure() << "go-to box reads " << goToBox().toStdString();
        return ::testing::AssertionSuccess();
    }

    // The order matters: control is built from fakes, and log attaches to control.
    test::FakeServices fakes;
    test::PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
    test::EventLog log {control};
};

// The navigator buttons -------------------------------------------------------------------

struct NavigatorCase {
    // Becomes the last part of the test name, so it must be unique in the suite and hold just
    // letters, digits and underscores.
    const char* name;
    qint32 from;
    qint16 index; // 0 previous, 1 next
    bool sounds;
    qint32 to;
};

// Found by GoogleTest through the argument's namespace; failures then print the case name instead
// of raw bytes.
void PrintTo(const NavigatorCase& c, std::ostream* os) { *os << c.name; }

// TEST_P needs a fixture that is both a Test, here by way of PageNavigation, and a holder of the
// parameter.
class PageNavigatorButtons : public PageNavigation, public ::testing::WithParamInterface<NavigatorCase> {};

TEST_P(PageNavigatorButtons, ShowTheNextPageOrTheSameOneAgainAtTheEnds)
{
    const NavigatorCase& k = GetParam();
    open(60, k.sounds);
    showPage(k.from);
    log.entries.clear();
    // Spoil the cell so that only a real repaint brings it back.
    cell(1)->Cls();
    cell(1)->setTag(QStringLiteral("stale"));

    parts().cmdPageNavigator[size_t(k.index)]->click();

    // Even at the ends a click makes one full request for the page already shown.
    EXPECT_EQ(pageSelections(), QStringList {QStringLiteral("OnPageSelection:%1").arg(k.to)});
    EXPECT_TRUE(showsPage(k.to));
    EXPECT_EQ(status(), statusLine(60, k.to, 3, windowOf(k.to).first, windowOf(k.to).last));
    if (k.sounds) {
        ASSERT_EQ(fakes.sound.played.size(), 1);
        EXPECT_EQ(fakes.sound.played[0], navigatorSound());
        // Guards the line above, which would also hold if both sides were empty.
        EXPECT_FALSE(fakes.sound.played[0].isEmpty());
    } else {
        EXPECT_TRUE(fakes.sound.played.isEmpty());
    }
}

// Sixty pictures make 60 / 25 + 1 = 3 pages. Next stops at page 3 and Previous does not go below
// page 1, except that page 0 stays page 0.
INSTANTIATE_TEST_SUITE_P(PageNavigation, PageNavigatorButtons,
                         ::testing::Values(NavigatorCase {"PreviousOnFirstPageWithSound", 1, 0, true, 1},
                                           NavigatorCase {"PreviousOnFirstPageSilent", 1, 0, false, 1},
                                           NavigatorCase {"NextOnLastPageWithSound", 3, 1, true, 3},
                                           NavigatorCase {"NextOnLastPageSilent", 3, 1, false, 3},
                                           NavigatorCase {"NextInTheMiddle", 2, 1, true, 3},
                                           NavigatorCase {"PreviousInTheMiddle", 2, 0, false, 1},
                                           // A page beyond the end goes straight back to the last one.
                                           NavigatorCase {"NextFromBeyondTheEnd", 99, 1, false, 3},
                                           NavigatorCase {"PreviousFromPageZeroStays", 0, 0, false, 0}),
                         [](const ::testing::TestParamInfo<NavigatorCase>& info) { return std::string(info.param.name); });

TEST_F(PageNavigation, PageDownBeforeAnyScanShowsEmptyPageZero)
{
    control.InitProperties();
    control.show();
    control.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    cell(1)->setFocus();
    // With no scan there are 0 pages, so the request ends at page 0, whose range is -25 to 0 and
    // whose first cell stays empty.
    QTest::keyClick(cell(1), Qt::Key_PageDown);
    EXPECT_EQ(pageSelections(), QStringList {QStringLiteral("OnPageSelection:0")});
    EXPECT_TRUE(showsPage(0));
    EXPECT_EQ(status(), statusLine(0, 0, 0, -25, 0));
}

// The status line ----------------------------------------------------------------------------

struct StatusCase {
    int pictures;
    qint32 page;
    int selectedCell;
    int selectedTag;
    const char* expected;
};

class PageStatusLine : public PageNavigation, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PageStatusLine, ReadsTotalsPageRangeAndSelection)
{
    const StatusCase& k = GetParam();
    open(k.pictures);
    // The selection is written straight into the state: the line prints the pair as it stands,
    // whether or not cell and tag fit together.
    state().SelectedCell = k.selectedCell;
    state().SelectedTag = k.selectedTag;
    // The other-page entry is used because it takes numbers such as 0 and 99, which the go-to box
    // would refuse.
    otherPage(QString::number(k.page));
    EXPECT_EQ(status(), QLatin1String(k.expected));
}

// The range comes from the page alone and is not cut to the total: 6 pictures still read 1 - 25.
// For 1234 pictures there are 1234 / 25 + 1 = 50 pages, and page 40 starts at 25 * 39 = 975.
INSTANTIATE_TEST_SUITE_P(
    PageNavigation, PageStatusLine,
    ::testing::Values(
        StatusCase {30, 2, 3, 27, "Total Pictures : 30, Page : 2 of 2, Displaying : 25 - 50, Selected : 3 of 27"},
        StatusCase {25, 2, 0, 0, "Total Pictures : 25, Page : 2 of 2, Displaying : 25 - 50, Selected : 0 of 0"},
        StatusCase {6, 1, 6, 6, "Total Pictures : 6, Page : 1 of 1, Displaying : 1 - 25, Selected : 6 of 6"},
        StatusCase {0, 1, 0, 0, "Total Pictures : 0, Page : 1 of 1, Displaying : 1 - 25, Selected : 0 of 0"},
        StatusCase {60, 99, 0, 0, "Total Pictures : 60, Page : 99 of 3, Displaying : 2450 - 2475, Selected : 0 of 0"},
        StatusCase {60, 0, 0, 0, "Total Pictures : 60, Page : 0 of 3, Displaying : -25 - 0, Selected : 0 of 0"},
        StatusCase {1234, 40, 25, 1024,
                    "Total Pictures : 1234, Page : 40 of 50, Displaying : 975 - 1000, Selected : 25 of 1024"}));

// The go-to box -------------------------------------------------------------------------------

struct GoToBoxCase {
    const char* text;
    qint32 shown; // 0: nothing shown
    bool invalid;
};

void PrintTo(const GoToBoxCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class PageGoToBox : public PageNavigation, public ::testing::WithParamInterface<GoToBoxCase> {};

TEST_P(PageGoToBox, EnterShowsTheRoundedPageOrSaysInvalid)
{
    const GoToBoxCase& k = GetParam();
    open(60);
    pressEnterIn(QLatin1String(k.text));

    if (k.invalid) {
        ASSERT_EQ(fakes.messageBox.calls.size(), 1);
        EXPECT_EQ(fakes.messageBox.calls[0].prompt, QStringLiteral("Invalid page"));
        EXPECT_EQ(fakes.messageBox.calls[0].style, int(OKOnly)); // no icon
        EXPECT_TRUE(fakes.messageBox.calls[0].title.isEmpty());  // the library's title
        EXPECT_EQ(goToBox(), QLatin1String(k.text));             // left for the user to correct
    } else {
        EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
    }
    if (k.shown != 0) {
        EXPECT_EQ(pageSelections(), QStringList {QStringLiteral("OnPageSelection:%1").arg(k.shown)});
        EXPECT_TRUE(showsPage(k.shown));
    } else {
        // Nothing may have moved: page 1 was on show since the scan.
        EXPECT_TRUE(pageSelections().isEmpty());
        EXPECT_EQ(state().CurrentPage, 1);
        EXPECT_EQ(state().FirstThumb, 1);
        EXPECT_EQ(cell(1)->Tag(), QStringLiteral("1"));
    }
}

// Halves round to the even page: 1.5 and 2.5 both show 2. The limits apply to the number as typed,
// so 3.4 is refused with 3 pages although it would round to 3. An empty box is ignored without a
// message, but a lone point is invalid.
INSTANTIATE_TEST_SUITE_P(PageNavigation, PageGoToBox,
                         ::testing::Values(GoToBoxCase {"3", 3, false}, GoToBoxCase {"4", 0, true},
                                           GoToBoxCase {"0", 0, true}, GoToBoxCase {"2.5", 2, false},
                                           GoToBoxCase {"2.6", 3, false}, GoToBoxCase {"1.5", 2, false},
                                           GoToBoxCase {"3.4", 0, true}, GoToBoxCase {"", 0, false},
                                           GoToBoxCase {".", 0, true}, GoToBoxCase {"2.", 2, false}));

TEST_F(PageNavigation, GoToBoxTypesOnlyDigitsPointAndBackspace)
{
    open(60);
    TextBox* box = parts().txtGoToPage;
    box->setFocus();
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"a1-b.2x", "1.2"},
        {" +2e3!", "23"},
        {"12345", "1234"}, // at most 4 characters
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        box->clear();
        // Typed key by key, so that each character meets the filter; sign and exponent letter are
        // dropped, which leaves 23 of the second text.
        QTest::keyClicks(box, QLatin1String(k.typed));
        EXPECT_EQ(box->Text(), QLatin1String(k.text));
    }
    box->setText(QStringLiteral("12"));
    // Puts the caret at the end without selecting, so Backspace takes the last digit and not the
    // whole text.
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), QStringLiteral("1"));
}

TEST_F(PageNavigation, GoToBoxSelectsItsWholeTextOnFocus)
{
    open(60);
    TextBox* box = parts().txtGoToPage;
    for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::MouseFocusReason, Qt::ActiveWindowFocusReason}) {
        SCOPED_TRACE(int(reason));
        // Focus must leave the box in each round, otherwise setFocus below would cause no focus
        // event.
        cell(1)->setFocus();
        ASSERT_TRUE(cell(1)->hasFocus());
        box->setText(QStringLiteral("123"));
        // Collapses the selection first, so that a selection found later comes from the focus
        // change.
        box->setSelStart(1);
        ASSERT_EQ(box->SelLength(), 0);
        box->setFocus(reason);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 3);
    }
    // A real click lands the caret where it presses; the text is still selected afterwards.
    cell(1)->setFocus();
    box->setText(QStringLiteral("45"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->SelLength(), 2);
    QTest::keyClicks(box, QStringLiteral("3"));
    EXPECT_EQ(box->Text(), QStringLiteral("3")) << "typing replaces the number";
}

// Page Up and Page Down ---------------------------------------------------------------------

enum class KeyHandler { None, Cancel, HomeToPageUp };

struct PageKeyCase {
    const char* name;
    bool inGoToBox; // the key goes to the go-to box, otherwise to cell 7
    Qt::Key key;
    KeyHandler handler;
    qint32 to; // from page 2
};

void PrintTo(const PageKeyCase& c, std::ostream* os) { *os << c.name; }

class PageKeys : public PageNavigation, public ::testing::WithParamInterface<PageKeyCase> {};

TEST_P(PageKeys, PageUpAndPageDownTurnPagesUnlessKeyDownTakesThem)
{
    const PageKeyCase& k = GetParam();
    open(60);
    showPage(2);
    log.entries.clear();
    // The handler receives the key code by reference: 0 cancels the key, and another code takes
    // its place. The slot keeps a reference to k, which outlives the test body.
    QObject::connect(&control, &ctlThumbViewA::KeyDown, &control, [&k](short& keyCode, short&) {
        if (k.handler == KeyHandler::Cancel)
            keyCode = 0;
        else if (k.handler == KeyHandler::HomeToPageUp && keyCode == KeyCodeHome)
            keyCode = KeyCodePageUp;
    });
    QWidget* target = k.inGoToBox ? static_cast<QWidget*>(parts().txtGoToPage) : cell(7);
    target->setFocus();
    ASSERT_TRUE(target->hasFocus());

    QTest::keyClick(target, k.key);

    EXPECT_TRUE(showsPage(k.to));
    // Exactly one page request per key, or none when the handler took the key.
    const QStringList expected =
        k.to == 2 ? QStringList() : QStringList {QStringLiteral("OnPageSelection:%1").arg(k.to)};
    // Staying on page 2 means no request at all, unlike the navigator buttons, which ask again at
    // the ends.
    EXPECT_EQ(pageSelections(), expected);
}

// Home turns into Page Up and must then act like it, from page 2 to page 1; End has no page action
// and leaves page 2.
INSTANTIATE_TEST_SUITE_P(
    PageNavigation, PageKeys,
    ::testing::Values(PageKeyCase {"PageDownOnCell", false, Qt::Key_PageDown, KeyHandler::None, 3},
                      PageKeyCase {"PageUpOnCell", false, Qt::Key_PageUp, KeyHandler::None, 1},
                      PageKeyCase {"PageDownInGoToBox", true, Qt::Key_PageDown, KeyHandler::None, 3},
                      PageKeyCase {"PageUpInGoToBox", true, Qt::Key_PageUp, KeyHandler::None, 1},
                      PageKeyCase {"CancelledPageDown", false, Qt::Key_PageDown, KeyHandler::Cancel, 2},
                      PageKeyCase {"CancelledPageUpInGoToBox", true, Qt::Key_PageUp, KeyHandler::Cancel, 2},
                      PageKeyCase {"HomeRewrittenToPageUp", false, Qt::Key_Home, KeyHandler::HomeToPageUp, 1},
                      PageKeyCase {"OtherKeyDoesNothing", false, Qt::Key_End, KeyHandler::None, 2}),
    [](const ::testing::TestParamInfo<PageKeyCase>& info) { return std::string(info.param.name); });

// The Go To menu --------------------------------------------------------------------------------

TEST_F(PageNavigation, OtherPageAsksWithTheGoToBoxNumberAndShowsAnyPage)
{
    open(60);
    showPage(2);
    log.entries.clear();
    otherPage(QStringLiteral("99"));

    ASSERT_EQ(fakes.inputBox.calls.size(), 1);
    EXPECT_EQ(fakes.inputBox.calls[0].prompt, QStringLiteral("Enter page number"));
    EXPECT_EQ(fakes.inputBox.calls[0].title, QStringLiteral("Page?"));
    EXPECT_EQ(fakes.inputBox.calls[0].defaultText, QStringLiteral("2"));
    EXPECT_TRUE(showsPage(99));
    EXPECT_TRUE(status().startsWith(QStringLiteral("Total Pictures : 60, Page : 99 of 3, ")));
    // Page 99 would begin at picture 2450 of 60, so none of the 25 cells may keep a tag.
    for (int i = 1; i <= ThumbsPerPage; ++i)
        EXPECT_TRUE(cell(i)->Tag().isEmpty()) << "cell " << i;
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());

    // From beyond the end, Next goes to the last page rather than to 100.
    parts().cmdPageNavigator[1]->click();
    EXPECT_TRUE(showsPage(3));
}

TEST_F(PageNavigation, OtherPageReadsTheLeadingNumberOfTheAnswer)
{
    open(60);
    const struct {
        const char* answer;
        qint32 shown; // -1: nothing happens
    } cases[] = {
        {"", -1},       // cancelled
        {"abc", 0},     // no number: page 0
        {"2.5", 2},     // halves to the even neighbour
        {" 3 rd", 3},   // blanks ignored, trailing text dropped
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.answer);
        showPage(1);
        log.entries.clear();
        otherPage(QLatin1String(k.answer));
        // An empty answer counts as cancelled; a text without a number still asks for page 0.
        if (k.shown < 0) {
            EXPECT_TRUE(pageSelections().isEmpty());
            EXPECT_TRUE(showsPage(1));
        } else {
            EXPECT_EQ(pageSelections(), QStringList {QStringLiteral("OnPageSelection:%1").arg(k.shown)});
            EXPECT_TRUE(showsPage(k.shown));
        }
    }
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST_F(PageNavigation, FirstAndLastPageEntries)
{
    open(60);
    showPage(2);
    // The steps build on each other: from 2 to the last page 3, to the first, one on to 2, and one
    // back to 1.
    parts().mnuThumbNailPreviewGotoLP->trigger();
    EXPECT_TRUE(showsPage(3));
    parts().mnuThumbNailPreviewGotoFP->trigger();
    EXPECT_TRUE(showsPage(1));
    parts().mnuThumbNailPreviewGotoNP->trigger();
    EXPECT_TRUE(showsPage(2));
    parts().mnuThumbNailPreviewGotoPP->trigger();
    EXPECT_TRUE(showsPage(1));
}

// A host that steers the page --------------------------------------------------------------------

TEST_F(PageNavigation, PageSelectionHandlerDecidesThePageOfEveryRequest)
{
    open(60);
    // The page is passed by reference, so whatever a request asks for, the navigator goes on with
    // 2.
    QObject::connect(&control, &ctlThumbViewA::OnPageSelection, &control, [](qint32& page) { page = 2; });
    // Handed to GoToThumbNail by reference, so it is also an output; see the check after the loop.
    qint32 hostPage = 3;
    const struct {
        const char* what;
        std::function<void()> request;
    } requests[] = {
        {"next", [&] { parts().cmdPageNavigator[1]->click(); }},
        {"previous", [&] { parts().cmdPageNavigator[0]->click(); }},
        {"go-to box", [&] { pressEnterIn(QStringLiteral("3")); }},
        {"other page", [&] { otherPage(QStringLiteral("1")); }},
        {"first page", [&] { parts().mnuThumbNailPreviewGotoFP->trigger(); }},
        {"last page", [&] { parts().mnuThumbNailPreviewGotoLP->trigger(); }},
        {"page down", [&] {
             cell(1)->setFocus();
             QTest::keyClick(cell(1), Qt::Key_PageDown);
         }},
        {"GoToThumbNail", [&] { control.GoToThumbNail(hostPage, 1); }},
        {"rescan", [&] { control.GetPathAndDisplay(); }},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.what);
        showPage(1); // the handler turns this into page 2 as well
        // The page is 2 before and after the request, so the spoilt tag is what proves a repaint.
        cell(1)->setTag(QStringLiteral("stale"));
        r.request();
        EXPECT_TRUE(showsPage(2));
        EXPECT_TRUE(status().startsWith(QStringLiteral("Total Pictures : 60, Page : 2 of 3, Displaying : 25 - 50")));
    }
    // GoToThumbNail passed the host's own variable: the handler's page landed there.
    EXPECT_EQ(hostPage, 2);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

// GoToThumbNail ----------------------------------------------------------------------------------

struct GoToThumbNailCase {
    const char* name;
    qint32 page;
    qint32 thumb;
    const char* message; // nullptr: the page is shown
    const char* title;
    bool throws;         // the focus cannot be given: the error reaches the caller
};

void PrintTo(const GoToThumbNailCase& c, std::ostream* os) { *os << c.name; }

class PageGoToThumbNail : public PageNavigation, public ::testing::WithParamInterface<GoToThumbNailCase> {};

TEST_P(PageGoToThumbNail, ChecksPageAndThumbThenShowsAndFocuses)
{
    const GoToThumbNailCase& k = GetParam();
    open(60);
    parts().tabContainer->setTab(1); // the Files tab, so that coming back to tab 0 shows
    ASSERT_FALSE(parts().picThumbContainer1->isVisible());
    log.entries.clear();
    // A copy, because GoToThumbNail takes the page by reference and may write to it, while the
    // case is const.
    qint32 page = k.page;
    QVariant result;

    if (k.throws) {
        EXPECT_THROW(control.GoToThumbNail(page, k.thumb), AutomationError);
    } else {
        result = control.GoToThumbNail(page, k.thumb);
    }

    // Neither a shown nor a refused page gives a value; after a throw, result is still the invalid
    // QVariant it began as.
    EXPECT_FALSE(result.isValid());
    if (k.message) {
        ASSERT_EQ(fakes.messageBox.calls.size(), 1);
        EXPECT_EQ(fakes.messageBox.calls[0].prompt, QLatin1String(k.message));
        EXPECT_EQ(fakes.messageBox.calls[0].style, int(Information));
        EXPECT_EQ(fakes.messageBox.calls[0].title, QLatin1String(k.title));
        // A refused call leaves page, tab and cursor as they were and raises no page event.
        EXPECT_TRUE(pageSelections().isEmpty());
        EXPECT_TRUE(fakes.pointer.cursorMoves.isEmpty());
        EXPECT_EQ(state().CurrentPage, 1);
        EXPECT_EQ(parts().tabContainer->Tab(), 1);
        return;
    }
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
    EXPECT_EQ(fakes.pointer.cursorMoves, QList<QPoint> {QPoint(0, 0)});
    // Holds for the throwing cases too: the page is shown before the focus is tried.
    EXPECT_EQ(pageSelections(), QStringList {QStringLiteral("OnPageSelection:%1").arg(k.page)});
    EXPECT_TRUE(showsPage(k.page));
    EXPECT_TRUE(parts().picThumbContainer1->isVisible());
    if (k.throws) {
        // The tab is switched after the focus, so the error leaves the Files tab selected.
        EXPECT_EQ(parts().tabContainer->Tab(), 1);
    } else {
        EXPECT_EQ(QApplication::focusWidget(), cell(k.thumb));
        EXPECT_EQ(parts().tabContainer->Tab(), 0);
        EXPECT_FALSE(parts().lvFileListView->isVisible());
    }
}

// The upper bounds are 3 pages for 60 pictures and 25 cells. Page 4 is the first refused page and
// 26 the first refused cell, both with a message instead of an error.
INSTANTIATE_TEST_SUITE_P(
    PageNavigation, PageGoToThumbNail,
    ::testing::Values(GoToThumbNailCase {"PageBeyondPages", 6, 3, "invalid page.", "No Page", false},
                      GoToThumbNailCase {"PageJustBeyondPages", 4, 1, "invalid page.", "No Page", false},
                      GoToThumbNailCase {"ThumbBeyond25", 2, 26, "invalid thumb.", "No Thumb", false},
                      GoToThumbNailCase {"LastCellOfPageTwo", 2, 25, nullptr, nullptr, false},
                      GoToThumbNailCase {"LastPage", 3, 1, nullptr, nullptr, false},
                      // No lower bounds: page 0 is an empty page, cell 0 cannot take the focus.
                      GoToThumbNailCase {"PageZero", 0, 5, nullptr, nullptr, false},
                      GoToThumbNailCase {"CellZero", 2, 0, nullptr, nullptr, true},
                      GoToThumbNailCase {"NegativeCell", 2, -1, nullptr, nullptr, true}),
    [](const ::testing::TestParamInfo<GoToThumbNailCase>& info) { return std::string(info.param.name); });

// Pages whose range leaves 32 bits -------------------------------------------------------------------

TEST_F(PageNavigation, PageWhoseRangeOverflowsLeavesThePageUnchanged)
{
    open(60);
    // 25 * 99999999 = 2499999975, above the 32-bit maximum of 2147483647, so LastThumb could not
    // hold the range.
    qint32 hugePage = 99999999;
    const struct {
        const char* what;
        std::function<void()> request;
    } requests[] = {
        {"other page", [&] { otherPage(QStringLiteral("99999999")); }},
        {"negative other page", [&] { otherPage(QStringLiteral("-99999999")); }},
        {"other page beyond 32 bits", [&] { otherPage(QStringLiteral("99999999999")); }},
        {"next, steered by the host", [&] {
             auto steer = QObject::connect(&control, &ctlThumbViewA::OnPageSelection, &control,
                                           [](qint32& page) { page = 99999999; });
             parts().cmdPageNavigator[1]->click();
             // Removed at once, or the handler would steer the following requests and the final
             // Next as well.
             QObject::disconnect(steer);
         }},
        {"GoToThumbNail", [&] {
             // Negative, because a page above the page count is refused with a message and would
             // not reach the range calculation.
             qint32 page = -hugePage;
             try {
                 control.GoToThumbNail(page, 1);
             } catch (const AutomationError&) {
                 // The host hears of it; the page must not change either way.
             }
         }},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.what);
        showPage(2);
        const QString before = status();
        EXPECT_NO_THROW(r.request());
        EXPECT_TRUE(showsPage(2));
        EXPECT_EQ(status(), before);
    }
    // And the navigator goes on from there.
    parts().cmdPageNavigator[1]->click();
    // Had the state been left half changed, Next would not lead from 2 to 3.
    EXPECT_TRUE(showsPage(3));
}

// A request that arrives while a page is painting ------------------------------------------------------

struct NestedCase {
    const char* name;
    // The actions take the fixture as an argument because the case table is built before a fixture
    // exists; hence the public members of PageNavigation.
    std::function<void(PageNavigation&)> outer;
    std::function<void(PageNavigation&)> inner;
    qint32 outerPage; // what the outer request asks for
    qint32 finalPage; // what the inner one leaves, and so what is shown in the end
};

void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.name; }

class PageNestedRequests : public PageNavigation, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(PageNestedRequests, LastRequestWins)
{
    const NestedCase& k = GetParam();
    open(60);
    bool innerRan = false;
    // Posted now, served by the outer request's yield before it paints.
    QTimer::singleShot(0, &control, [&] {
        innerRan = true;
        k.inner(*this);
    });
    k.outer(*this);

    ASSERT_TRUE(innerRan) << "the outer request never yielded";
    // The outer request has already raised its event when the inner one comes in, so both appear,
    // in this order.
    EXPECT_EQ(pageSelections(), (QStringList {QStringLiteral("OnPageSelection:%1").arg(k.outerPage),
                                              QStringLiteral("OnPageSelection:%1").arg(k.finalPage)}));
    EXPECT_TRUE(showsPage(k.finalPage));
    const qint32 first = windowOf(k.finalPage).first;
    EXPECT_EQ(status(), statusLine(60, k.finalPage, 3, first, windowOf(k.finalPage).last));
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        // On page 3 the first cell holds 50, so cells 1 to 11 carry 50 to 60 and the rest have no
        // tag. Leftovers of the outer page would show here.
        const int index = first + i - 1;
        EXPECT_EQ(cell(i)->Tag(), index <= 60 ? QString::number(index) : QString()) << "cell " << i;
    }
}

// The inner action starts from the page of the outer one: go-to 3 then Previous gives 2, Next then
// Next gives 3. The outer page is therefore in the state before the yield.
INSTANTIATE_TEST_SUITE_P(
    PageNavigation, PageNestedRequests,
    ::testing::Values(
        NestedCase {"GoToBoxThenPrevious", [](PageNavigation& t) { t.pressEnterIn(QStringLiteral("3")); },
                    [](PageNavigation& t) { t.parts().cmdPageNavigator[0]->click(); }, 3, 2},
        NestedCase {"NextThenNext", [](PageNavigation& t) { t.parts().cmdPageNavigator[1]->click(); },
                    [](PageNavigation& t) { t.parts().cmdPageNavigator[1]->click(); }, 2, 3},
        NestedCase {"OtherPageThenFirstPage", [](PageNavigation& t) { t.otherPage(QStringLiteral("3")); },
                    [](PageNavigation& t) { t.parts().mnuThumbNailPreviewGotoFP->trigger(); }, 3, 1}),
    [](const ::testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vk
