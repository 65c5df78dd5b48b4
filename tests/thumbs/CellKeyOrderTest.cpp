// SPDX-License-Identifier: MIT
#include "tests/thumbs/ThumbCellsFixture.h"

#include <QPointer>
#include <functional>

using namespace vk;

namespace {

// The cells' fixture, recording the host's key events, the cells' key events and what the
// key map does, in one list in the order they come.
class CellKeyOrder : public vk::test::ThumbCellsFixture {
protected:
    // Appends each signal's arguments to `order` as text, at the moment the signal is raised. Call
    // it once for a control and after the test has opened, paged and focused it: a second call
    // would record everything twice, and an earlier one would mix the set-up's own signals into
    // the list.
    void listen(ctlThumbViewA& c)
    {
        QObject::connect(&c, &ctlThumbViewA::KeyDown,
                         [this](short& code, short& shift) { order << QStringLiteral("KeyDown:%1:%2").arg(code).arg(shift); });
        // The character is written down before `hostKeyPress` may change it, so the KeyPress entry
        // shows what was typed, while the later CellKeyPress entry shows what the host left in the
        // reference.
        QObject::connect(&c, &ctlThumbViewA::KeyPress, [this](short& ascii) {
            order << QStringLiteral("KeyPress:%1").arg(ascii);
            if (hostKeyPress)
                hostKeyPress(ascii);
        });
        QObject::connect(&c, &ctlThumbViewA::KeyUp,
                         [this](short& code, short& shift) { order << QStringLiteral("KeyUp:%1:%2").arg(code).arg(shift); });
        QObject::connect(&c, &ctlThumbViewA::OnThumbNailKeyDown,
                         [this](short& index, short& code, short& shift, FilePtr&, qint32&, qint32&) {
                             order << QStringLiteral("CellKeyDown:%1:%2:%3").arg(index).arg(code).arg(shift);
                         });
        QObject::connect(&c, &ctlThumbViewA::OnThumbNailKeyPress,
                         [this](short& index, short& ascii, FilePtr&, qint32&, qint32&) {
                             order << QStringLiteral("CellKeyPress:%1:%2").arg(index).arg(ascii);
                         });
        QObject::connect(&c, &ctlThumbViewA::OnThumbNailKeyUp,
                         [this](short& index, short& code, short& shift, FilePtr&, qint32&, qint32&) {
                             order << QStringLiteral("CellKeyUp:%1:%2:%3").arg(index).arg(code).arg(shift);
                         });
        QObject::connect(&c, &ctlThumbViewA::OnPageSelection,
                         [this](qint32& page) { order << QStringLiteral("OnPageSelection:%1").arg(page); });
        // A cell without a file is recorded as "Lost:" with nothing after the colon.
        QObject::connect(&c, &ctlThumbViewA::OnThumbNailLostGocus,
                         [this](FilePtr& f) { order << QStringLiteral("Lost:%1").arg(f ? f->Name() : QString()); });
        // The prompt goes into the same list, so a test can see whether a message box came before
        // or after the character's preview.
        fakes.messageBox.onShow = [this](const vk::test::MessageBoxCall& call) { order << "MsgBox:" + call.prompt; };
    }

    QStringList order;
    std::function<void(short&)> hostKeyPress; // what the host does in KeyPress
};

// One key click: the `cell` to focus on `page` of a control opened with `settings`, and the
// complete list of entries expected, since the test compares the whole of `order`.
struct OrderCase {
    const char* name;
    Qt::Key key;
    qint32 page;
    int cell;
    vk::test::Settings settings;
    QStringList order;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// A suite of its own, because GoogleTest does not let TEST_P and TEST_F tests share one, and the
// plain tests below use CellKeyOrder directly.
class CellKeyOrders : public CellKeyOrder, public ::testing::WithParamInterface<OrderCase> {};

// The key going down is previewed and handled by the cell, key map included, before the
// character is previewed and reaches the cell; the key going up comes last.
TEST_P(CellKeyOrders, EachInputIsPreviewedThenHandledByTheCell)
{
    const OrderCase& k = GetParam();
    open(k.settings);
    showPage(k.page);
    focus(k.cell);
    listen(control);
    // The click sends press and release to this very cell, wherever the focus has gone in between.
    // That is why the Space case still expects CellKeyUp:4 after "Lost:pic0004.jpg".
    QTest::keyClick(cell(k.cell), k.key);
    EXPECT_EQ(order, k.order);
}

// Key entries carry the key code and the shift state, press entries the character: A is key 65 but
// types 97, a small a. With Enter on cell 25 of page 2, OnPageSelection:3 falls between the
// key-down and character 13, which still goes to index 25. The left arrow (37) has no character,
// so neither press entry appears. The last argument makes the names part of the test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellKeyOrders,
    ::testing::Values(
        OrderCase{"Letter", Qt::Key_A, 1, 7, {},
                  {"KeyDown:65:0", "CellKeyDown:7:65:0", "KeyPress:97", "CellKeyPress:7:97", "KeyUp:65:0",
                   "CellKeyUp:7:65:0"}},
        OrderCase{"EnterTurnsThePageBeforeItsCharacter", Qt::Key_Return, 2, 25, {},
                  {"KeyDown:13:0", "CellKeyDown:25:13:0", "OnPageSelection:3", "KeyPress:13", "CellKeyPress:25:13",
                   "KeyUp:13:0", "CellKeyUp:25:13:0"}},
        OrderCase{"SpaceMagnifiesBeforeItsCharacter", Qt::Key_Space, 1, 4, {.zoom = true},
                  {"KeyDown:32:0", "CellKeyDown:4:32:0", "Lost:pic0004.jpg", "KeyPress:32", "CellKeyPress:4:32",
                   "KeyUp:32:0", "CellKeyUp:4:32:0"}},
        OrderCase{"ArrowTypesNothing", Qt::Key_Left, 1, 7, {},
                  {"KeyDown:37:0", "CellKeyDown:7:37:0", "KeyUp:37:0", "CellKeyUp:7:37:0"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(CellKeyOrder, TheCellGetsTheCharacterAsTheHostLeftIt)
{
    // -1 marks "leave it alone" because 0 is a value the host really sets: it cancels the
    // character, and the cell then gets no press at all. A replacement arrives as its code, so 'x'
    // is expected as 120 and 'y' as 121.
    const struct {
        const char* name;
        Qt::Key key;
        short hostSets; // -1 leaves the character alone
        QStringList cellPresses;
    } cases[] = {
        {"letter kept", Qt::Key_A, -1, {"CellKeyPress:7:97"}},
        {"letter replaced", Qt::Key_A, 'x', {"CellKeyPress:7:120"}},
        {"letter cancelled", Qt::Key_A, 0, {}},
        {"Enter cancelled", Qt::Key_Return, 0, {}},
        {"Enter replaced", Qt::Key_Return, 'y', {"CellKeyPress:7:121"}},
    };
    open();
    focus(7);
    // Connected once, outside the loop, since all cases share one control; only `order` and
    // `hostKeyPress` are renewed for each case.
    listen(control);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        hostKeyPress = [&c](short& ascii) {
            if (c.hostSets >= 0)
                ascii = c.hostSets;
        };
        QTest::keyClick(cell(7), c.key);
        // The filter keeps the entries that contain the text, so a cancelled character must leave
        // an empty list.
        EXPECT_EQ(order.filter(QStringLiteral("CellKeyPress")), c.cellPresses);
        // The key-down has reached the cell before the host sees the character, so it is there
        // exactly once even when the character is cancelled.
        EXPECT_EQ(order.filter(QStringLiteral("CellKeyDown:7:")).size(), 1);
    }
}

TEST_F(CellKeyOrder, TheGoToBoxActsOnEnterBeforeItsCharacterIsPreviewed)
{
    // Page 9 is refused with a message box and page 2 is accepted, and both outcomes must stand
    // between KeyDown and KeyPress. No Cell entries are expected, because the box is not one of
    // the cells.
    open();
    TextBox* box = parts().txtGoToPage;
    box->setFocus(Qt::OtherFocusReason);
    box->setText(QStringLiteral("9"));
    listen(control);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(order, (QStringList{"KeyDown:13:0", "MsgBox:Invalid page", "KeyPress:13", "KeyUp:13:0"}));

    order.clear();
    box->setText(QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(order, (QStringList{"KeyDown:13:0", "OnPageSelection:2", "KeyPress:13", "KeyUp:13:0"}));
}

// The key-down steps may end the control (a host closes the window while a message box is up):
// its character is then previewed nowhere and reaches nobody.
TEST_F(CellKeyOrder, ACharacterIsNotPreviewedWhenItsKeyDownEndedTheControl)
{
    open();
    // The part is looked up through a function because each case builds a new control, whose parts
    // do not exist yet when this table is made.
    const struct {
        const char* name;
        std::function<QWidget*(ctlThumbViewA&)> focusedPart;
        Qt::Key key;
        const char* text;
    } cases[] = {
        {"cell", [](ctlThumbViewA& c) { return c.behaviours().parts.picThumbNail[3]; }, Qt::Key_A, "a"},
        {"go-to box", [](ctlThumbViewA& c) { return c.behaviours().parts.txtGoToPage; }, Qt::Key_Return, "\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made on the heap because a handler deletes it during the key press; the fixture's own
        // control stays untouched.
        auto* doomed = new ctlThumbViewA(fakes.services());
        doomed->InitProperties();
        doomed->show();
        doomed->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(doomed));
        doomed->setPath(folder.path());
        // Becomes null when the control is destroyed, so the handlers and the checks can ask about
        // it afterwards; `part` dangles from then on.
        QPointer<ctlThumbViewA> watch(doomed);
        QWidget* part = c.focusedPart(*doomed);
        part->setFocus(Qt::OtherFocusReason);
        // An invalid page number, so that Enter in the go-to box brings up the message box whose
        // handler deletes the control.
        doomed->behaviours().parts.txtGoToPage->setText(QStringLiteral("9"));
        int previewed = 0;
        QObject::connect(doomed, &ctlThumbViewA::KeyPress, [&previewed](short&) { ++previewed; });
        // Both ways of ending the control are armed in each case: the cell's key-down ends it
        // here, the go-to box's through the message box. Deleting a null pointer does nothing, so
        // a second call would do no harm.
        QObject::connect(doomed, &ctlThumbViewA::OnThumbNailKeyDown,
                         [watch](short&, short&, short&, FilePtr&, qint32&, qint32&) { delete watch.data(); });
        fakes.messageBox.onShow = [watch](const vk::test::MessageBoxCall&) { delete watch.data(); };
        // Only a press is sent, with its text given by hand, so nothing is addressed to `part`
        // once it is gone.
        QKeyEvent press(QEvent::KeyPress, c.key, {}, QString::fromLatin1(c.text));
        QApplication::sendEvent(part, &press);
        // Shows that a handler did end the control; without this, a count of 0 could just mean
        // that the key had no effect.
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(previewed, 0);
    }
}

} // namespace
