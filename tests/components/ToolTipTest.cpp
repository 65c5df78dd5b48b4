// SPDX-License-Identifier: MIT
#include "components/tooltip/BalloonLayout.h"
#include "components/tooltip/BalloonTip.h"
#include "components/tooltip/BalloonWindow.h"
#include "platform/ColourValue.h"
#include "platform/ObjectRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace vk;
using namespace vk::BalloonMetrics;

// gtest finds PrintTo by argument-dependent lookup, and these Qt types live in the global
// namespace. The overloads therefore have to stand here: inside the anonymous namespace below, the
// lookup would miss them and a failed comparison would print bytes instead of numbers.
static void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }
static void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }
static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

namespace {

// Scans the top-level widgets of the whole application, hidden ones included. An empty list thus
// says that no balloon window exists at all, which is more than saying that none is visible.
QList<BalloonWindow*> balloonWindows()
{
    QList<BalloonWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<BalloonWindow*>(widget))
            windows << window;
    return windows;
}

// The window a tip shows in, as the balloon window it is.
BalloonWindow* windowOf(const BalloonTip& tip) { return qobject_cast<BalloonWindow*>(tip.tipWindow()); }

// Counts exact matches, alpha included, so a pixel blended at the edge of a letter or a curve does
// not count. Each comparison adds 0 or 1 to the count.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Gives each test a fresh, visible parent window and a way to make tips that belong to it. Tests
// call showNow() to skip the dwell, or send events straight to the parent, so no real pointer is
// involved.
class ToolTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = std::make_unique<QWidget>();
        parent->setObjectName(QStringLiteral("tip parent"));
        // The size matters to the tests: the local points they use, such as (40, 60), (30, 40) and
        // (10, 10), must lie inside, and (40, 60) must differ from the centre, which is local
        // (149, 99).
        parent->setGeometry(120, 150, 300, 200);
        parent->show();
    }

    // A tip made by name and set up as the control sets it up, in the same order.
    std::unique_ptr<BalloonTip> makeTip(const QString& text = QStringLiteral("Some words about the picture"),
                                        const QString& title = QStringLiteral("Picture"), int style = 1,
                                        bool centered = false, quint32 back = SystemToolTipBackgroundColour,
                                        quint32 fore = SystemToolTipTextColour)
    {
        // The registry hands back a plain QObject that the caller owns. It stays in this pointer
        // until its type is checked, so the early return below still deletes an object of the
        // wrong type.
        std::unique_ptr<QObject> object(createObject(QString::fromLatin1(BalloonTip::ClassName)));
        if (!qobject_cast<BalloonTip*>(object.get())) {
            ADD_FAILURE() << "not a balloon tip";
            return nullptr;
        }
        // Ownership moves from the QObject pointer to the typed one; the static_cast is valid
        // because the qobject_cast above succeeded.
        std::unique_ptr<BalloonTip> tip(static_cast<BalloonTip*>(object.release()));
        // Wrapped as a QObject pointer because that is the type in which the tests also read the
        // property back.
        tip->setProperty("ParentWindow", QVariant::fromValue<QObject*>(parent.get()));
        tip->setProperty("Text", text);
        tip->setProperty("Title", title);
        tip->setProperty("Style", style);
        tip->setProperty("Centered", centered);
        tip->setProperty("BackColor", back);
        tip->setProperty("ForeColor", fore);
        // Runs last, when the settings are in place. invokeMethod returns false if the name cannot
        // be called, so this also checks that Create is reachable by name. A failure is recorded
        // but the tip is still returned.
        EXPECT_TRUE(QMetaObject::invokeMethod(tip.get(), "Create"));
        return tip;
    }

    // A global position, as showNow() takes it. It reads the parent, so a test that destroys the
    // parent must fetch the point beforehand.
    QPoint insideParent() const { return parent->mapToGlobal(QPoint(40, 60)); }

    // Destroyed after the test body has ended, so tips held in local variables go before their
    // parent unless a test resets this pointer itself.
    std::unique_ptr<QWidget> parent;
};

TEST_F(ToolTipTest, CreatedByNameWithDefaultSettings)
{
    // Spells the name out instead of using BalloonTip::ClassName as makeTip() does, so changing
    // the constant alone would make this test fail.
    std::unique_ptr<QObject> tip(createObject(QStringLiteral("rodx10.BalloonTip")));
    ASSERT_TRUE(qobject_cast<BalloonTip*>(tip.get()));
    EXPECT_EQ(tip->property("ParentWindow").value<QObject*>(), nullptr);
    EXPECT_EQ(tip->property("Text").toString(), QString());
    EXPECT_EQ(tip->property("Title").toString(), QString());
    EXPECT_EQ(tip->property("Style").toInt(), 1);
    EXPECT_EQ(tip->property("Centered").toBool(), false);
    // Read as unsigned because values with the top bit set do not fit a signed int.
    EXPECT_EQ(tip->property("BackColor").toUInt(), 0x80000018u);
    EXPECT_EQ(tip->property("ForeColor").toUInt(), 0x80000017u);
    EXPECT_FALSE(static_cast<BalloonTip*>(tip.get())->isCreated());
}

// Writes and reads each setting by property name on a tip that is not created, so reading back
// does not depend on a window.
TEST_F(ToolTipTest, SettingsReadBack)
{
    BalloonTip tip;
    QObject notAWidget;
    struct Setting {
        const char* name;
        QVariant value;
        QVariant expected;
    };
    // The rows run in order on one tip, and the last depends on the first: the parent is already
    // set when the non-widget is written, so reading null shows that such a value clears the old
    // parent instead of leaving it. Style reads back as 1 for both 7 and -2.
    const Setting settings[] = {
        {"ParentWindow", QVariant::fromValue<QObject*>(parent.get()), QVariant::fromValue<QObject*>(parent.get())},
        {"Text", QStringLiteral("a text"), QStringLiteral("a text")},
        {"Title", QStringLiteral("a title"), QStringLiteral("a title")},
        {"Style", 0, 0},
        {"Style", 1, 1},
        {"Style", 7, 1},
        {"Style", -2, 1},
        {"Centered", true, true},
        {"BackColor", rgbValue(1, 2, 3), rgbValue(1, 2, 3)},
        {"ForeColor", SystemWindowTextColour, SystemWindowTextColour},
        // Anything that is not a widget is no window to belong to.
        {"ParentWindow", QVariant::fromValue<QObject*>(&notAWidget), QVariant::fromValue<QObject*>(nullptr)},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(std::string(setting.name) + " = " + setting.value.toString().toStdString());
        // QObject::setProperty returns true only for a declared property that accepts the value. A
        // misspelt name would merely create a dynamic property and return false, so it is caught
        // here and not by the read.
        EXPECT_TRUE(tip.setProperty(setting.name, setting.value));
        const QVariant read = tip.property(setting.name);
        // Pointers are compared as pointers, since a QObject pointer has no string form:
        // toString() would give two empty strings and the parent rows would pass whatever was
        // read.
        if (setting.expected.metaType() == QMetaType::fromType<QObject*>())
            EXPECT_EQ(read.value<QObject*>(), setting.expected.value<QObject*>());
        else
            EXPECT_EQ(read.toString(), setting.expected.toString());
    }
}

// One row of the show test: a style and two colour values, from which the test derives what it
// expects to see.
struct ShowCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // characters gtest accepts there.
    const char* name;
    // The test expects a rectangle for 0 and a balloon for any other number.
    int style;
    // Either a system colour constant or a value from rgbValue(); the test turns both into a
    // QColor with colourFromValue().
    quint32 back;
    quint32 fore;
};

// Stands in the same namespace as ShowCase so that gtest finds it, and names the row in messages
// instead of dumping the struct's bytes.
void PrintTo(const ShowCase& row, std::ostream* out) { *out << row.name; }

// ToolTipTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ToolTipShowTest : public ToolTipTest, public ::testing::WithParamInterface<ShowCase> {};

// Shown at once over its window: a visible top-level tool-tip window inside the screen, its
// tail on the pointer, its body filled with the back colour resolved through the parent's
// palette, rounded for a balloon and square-cornered with a border for a rectangle.
TEST_P(ToolTipShowTest, ShowsItsColoursByThePointerInsideTheScreen)
{
    const ShowCase& row = GetParam();
    // Sets unusual tool-tip colours on the parent before the tip is made, so that the rows in
    // system colours can tell the parent's palette from a default one.
    QPalette palette = parent->palette();
    palette.setColor(QPalette::ToolTipBase, QColor(12, 200, 56));
    palette.setColor(QPalette::ToolTipText, QColor(90, 0, 120));
    parent->setPalette(palette);
    const QColor back = colourFromValue(row.back, palette);
    const QColor fore = colourFromValue(row.fore, palette);

    auto tip = makeTip(QStringLiteral("Some words about the picture"), QStringLiteral("Picture"), row.style, false,
                       row.back, row.fore);
    ASSERT_TRUE(tip);
    const QPoint anchor = insideParent();
    // Shows without waiting for the dwell, so the checks can follow at once with no event loop in
    // between.
    tip->showNow(anchor);

    BalloonWindow* window = windowOf(*tip);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowType(), Qt::ToolTip);
    EXPECT_TRUE(balloonWindows().contains(window));
    EXPECT_TRUE(parent->screen()->availableGeometry().contains(window->geometry())) << window->geometry().x();

    const BalloonLayout& layout = window->balloonLayout();
    // layout.window is in global coordinates, while the body, the text rectangles and the tail are
    // relative to the window's top-left corner. The checks below rely on this when they map the
    // tail to the screen and use the body as image coordinates.
    EXPECT_EQ(layout.window, window->geometry());
    if (row.style == 0) {
        EXPECT_TRUE(layout.tail.isEmpty());
        // A rectangle has no tail to check, so its distance is checked instead: the anchor must
        // lie outside the window, yet inside the window grown by TailHeight on each side.
        const QRect reach = window->geometry().adjusted(-TailHeight, -TailHeight, TailHeight, TailHeight);
        EXPECT_TRUE(reach.contains(anchor));
        EXPECT_FALSE(window->geometry().contains(anchor));
    } else {
        // Asserted, not just expected, because last() on an empty tail would be invalid. The third
        // point is the tip; the first two form the base.
        ASSERT_EQ(layout.tail.size(), 3);
        EXPECT_EQ(window->mapToGlobal(layout.tail.last()), anchor);
    }

    // Renders the window into an image. Layout coordinates serve directly as pixel coordinates
    // here, which holds at a device pixel ratio of 1.
    const QImage image = window->grab().toImage();
    const QRect body = layout.body;
    // A third is a loose lower bound that leaves room for the letters, the border and the rounded
    // corners.
    EXPECT_GT(pixelsOf(image, back), body.width() * body.height() / 3);
    // The title and the text are drawn on the body in something other than the back colour.
    for (const QRect& rect : {layout.titleRect, layout.textRect}) {
        ASSERT_FALSE(rect.isEmpty());
        // If the area held nothing but background, the count would equal width times height; one
        // differing pixel makes it smaller.
        EXPECT_LT(pixelsOf(image.copy(rect), back), rect.width() * rect.height());
    }
    // The middle of the top edge is border; the corner is clear on a balloon.
    EXPECT_EQ(image.pixelColor(body.center().x(), body.top()), fore);
    // A square corner carries the border colour, while a rounded one leaves the corner pixel fully
    // transparent.
    if (row.style == 0)
        EXPECT_EQ(image.pixelColor(body.topLeft()), fore);
    else
        EXPECT_EQ(image.pixelColor(body.topLeft()).alpha(), 0);

    // The window is cut to the shape (a desktop without a compositor shows clear pixels black):
    // its border and its tail belong to it, a balloon's rounded corners do not.
    const QRegion shape = window->mask();
    EXPECT_TRUE(shape.contains(QPoint(body.center().x(), body.top())));
    // QRect::bottomRight() is the last pixel inside the rectangle, so going back half the width
    // lands on the bottom edge near its middle.
    EXPECT_TRUE(shape.contains(body.bottomRight() - QPoint(body.width() / 2, 0)));
    // One comparison serves both shapes: the corner must be in the mask exactly when the style is
    // the rectangle.
    EXPECT_EQ(shape.contains(body.topLeft()), row.style == 0);
    EXPECT_EQ(shape.contains(body.bottomRight()), row.style == 0);
    if (row.style != 0) {
        EXPECT_TRUE(shape.contains(layout.tail.last())) << "the tail's tip";
    }
    // The mask reaches all four sides of the window, so the window has no spare margin around the
    // body and the tail.
    EXPECT_EQ(shape.boundingRect(), QRect(QPoint(0, 0), layout.window.size()));
}

// The lambda turns each row's name into the test's suffix. The row with style 5 takes the balloon
// branch of the checks, as its name says.
INSTANTIATE_TEST_SUITE_P(Rows, ToolTipShowTest,
                         ::testing::Values(ShowCase{"BalloonInSystemColours", 1, SystemToolTipBackgroundColour,
                                                    SystemToolTipTextColour},
                                           ShowCase{"BalloonInGivenColours", 1, rgbValue(250, 240, 10),
                                                    rgbValue(0, 0, 160)},
                                           ShowCase{"RectangleInSystemColours", 0, SystemToolTipBackgroundColour,
                                                    SystemToolTipTextColour},
                                           ShowCase{"UnknownStyleIsABalloon", 5, rgbValue(30, 30, 30),
                                                    rgbValue(255, 255, 255)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTipTest, TailPointsAtThePointerOrAtTheParentsCentreWhenCentred)
{
    for (const bool centered : {false, true}) {
        SCOPED_TRACE(centered ? "centred" : "by the pointer");
        auto tip = makeTip({}, QStringLiteral("Title only"), 1, centered);
        ASSERT_TRUE(tip);
        const QPoint pointer = insideParent();
        tip->showNow(pointer);
        BalloonWindow* window = windowOf(*tip);
        ASSERT_TRUE(window && window->isVisible());
        ASSERT_EQ(window->balloonLayout().tail.size(), 3);
        // The two expectations cannot be confused: the parent's centre is local (149, 99), the
        // pointer local (40, 60).
        const QPoint expected = centered ? parent->mapToGlobal(parent->rect().center()) : pointer;
        EXPECT_EQ(window->mapToGlobal(window->balloonLayout().tail.last()), expected);
        // The tip was made with an empty text, so the layout must leave no room for one.
        EXPECT_TRUE(window->balloonLayout().textRect.isEmpty());
    }
}

// The window pointer is fetched once and used throughout, so the test also relies on the tip
// updating its existing window instead of replacing it when a setting changes.
TEST_F(ToolTipTest, SettingsAfterCreateUpdateTheShownTip)
{
    auto tip = makeTip(QStringLiteral("short"));
    ASSERT_TRUE(tip);
    tip->showNow(insideParent());
    BalloonWindow* window = windowOf(*tip);
    ASSERT_TRUE(window && window->isVisible());
    // Taken while the text still fits on a short line, as the height to compare with after the
    // long text wraps.
    const int before = window->height();

    tip->setProperty("Text", QStringLiteral("a much longer text that has to wrap onto a few lines of its own "
                                            "because it is wider than any tip should be on the screen"));
    EXPECT_GT(window->height(), before);
    EXPECT_LE(window->balloonLayout().textRect.width(), BalloonTip::MaxTextWidth);
    tip->setProperty("Style", 0);
    EXPECT_TRUE(window->balloonLayout().tail.isEmpty());
    // With the text gone the title would still be there to show; only when the title is emptied as
    // well must the window hide.
    tip->setProperty("Text", QString());
    tip->setProperty("Title", QString());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ToolTipTest, NothingToShowWithoutTextOrTitle)
{
    auto tip = makeTip({}, {});
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isCreated());
    tip->showNow(insideParent());
    // Create has made a window even though there is nothing to show, so the window must exist and
    // stay hidden. Without Create, as in the next test, there is no window at all.
    ASSERT_TRUE(windowOf(*tip));
    EXPECT_FALSE(windowOf(*tip)->isVisible());
}

TEST_F(ToolTipTest, NotShownBeforeCreate)
{
    BalloonTip tip;
    tip.setProperty("ParentWindow", QVariant::fromValue<QObject*>(parent.get()));
    tip.setProperty("Text", QStringLiteral("text"));
    // Parent and text are set, so the missing Create is all that keeps the tip from showing.
    tip.showNow(insideParent());
    EXPECT_EQ(tip.tipWindow(), nullptr);
    EXPECT_TRUE(balloonWindows().isEmpty());
}

TEST_F(ToolTipTest, AppearsWhenThePointerRestsOverItsWindow)
{
    auto tip = makeTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->dwellMs(), BalloonTip::DefaultDwellMs);
    // Removes the wait, but the tip may still appear only once the event loop runs, hence the wait
    // at the end.
    tip->setDwellMs(0);
    const QPoint local(30, 40);
    // The position is given as local, as scene and as global; the first two are equal because the
    // parent is itself a top-level window.
    QEnterEvent enter(local, local, parent->mapToGlobal(local));
    QCoreApplication::sendEvent(parent.get(), &enter);
    ASSERT_TRUE(windowOf(*tip));
    // Runs the event loop and returns as soon as the tip is visible; five seconds is only the
    // limit for a failure.
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowOf(*tip)->isVisible(); }, 5000));
}

struct HideCase {
    const char* name;
    // A function and not a finished event, because the rows are built before SetUp() has made the
    // parent whose position the mouse and wheel events need.
    std::function<std::unique_ptr<QEvent>(QWidget*)> event;
};

void PrintTo(const HideCase& row, std::ostream* out) { *out << row.name; }

class ToolTipHideTest : public ToolTipTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(ToolTipHideTest, HidesOnWhatHappensInItsWindow)
{
    auto tip = makeTip();
    ASSERT_TRUE(tip);
    tip->showNow(insideParent());
    ASSERT_TRUE(windowOf(*tip) && windowOf(*tip)->isVisible());
    // The event goes to the parent, not to the tip. sendEvent() delivers it directly and no event
    // loop runs before the check, so the tip must hide while the event is being handled.
    const std::unique_ptr<QEvent> event = GetParam().event(parent.get());
    QCoreApplication::sendEvent(parent.get(), event.get());
    EXPECT_FALSE(windowOf(*tip)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Events, ToolTipHideTest,
    ::testing::Values(
        HideCase{"Leave", [](QWidget*) { return std::make_unique<QEvent>(QEvent::Leave); }},
        HideCase{"Press",
                 [](QWidget* w) {
                     const QPointF at(10, 10);
                     // For a press, Qt gives the button that caused the event and also counts it
                     // among those held down, so the left button appears twice.
                     return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, w->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                 }},
        HideCase{"Key",
                 [](QWidget*) { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier); }},
        HideCase{"Wheel",
                 [](QWidget* w) {
                     const QPointF at(10, 10);
                     // Qt measures wheel turns in eighths of a degree, so 120 is one usual notch
                     // of 15 degrees.
                     return std::make_unique<QWheelEvent>(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120),
                                                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTipTest, DeletingTheTipRemovesItsWindow)
{
    auto tip = makeTip();
    ASSERT_TRUE(tip);
    tip->showNow(insideParent());
    // A QPointer turns null when its widget is destroyed, so it can be asked after the tip has
    // gone, when a plain pointer would dangle.
    QPointer<QWidget> window = tip->tipWindow();
    ASSERT_TRUE(window && window->isVisible());
    // No events are processed before the checks, so the window must be deleted together with the
    // tip and not by a deferred delete.
    tip.reset();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(balloonWindows().isEmpty());
}

// Destroys the parent while the tip is shown and a dwell may be pending, then calls the tip's
// methods again. None of them may bring a window back.
TEST_F(ToolTipTest, OutlivesItsParentWithoutShowing)
{
    auto tip = makeTip();
    ASSERT_TRUE(tip);
    tip->setDwellMs(0);
    tip->showNow(insideParent());
    // A pending dwell when the window goes, too.
    const QPoint local(30, 40);
    QEnterEvent enter(local, local, parent->mapToGlobal(local));
    QCoreApplication::sendEvent(parent.get(), &enter);
    // Fetched now because insideParent() needs the parent, which the next line destroys.
    const QPoint pointer = insideParent();
    parent.reset();

    // The tip must drop both pointers when the parent goes, since either would otherwise dangle in
    // the calls below.
    EXPECT_EQ(tip->tipWindow(), nullptr);
    EXPECT_EQ(tip->property("ParentWindow").value<QObject*>(), nullptr);
    // Gives a dwell that is still pending its chance to fire while there is no parent.
    QCoreApplication::processEvents();
    tip->showNow(pointer);
    tip->setProperty("Text", QStringLiteral("still no window"));
    QMetaObject::invokeMethod(tip.get(), "Create");
    tip->hideTip();
    EXPECT_TRUE(balloonWindows().isEmpty());
}

// Both tips react to the same parent, so deleting the first must take away only its own window and
// leave the second reacting to the parent's events.
TEST_F(ToolTipTest, TwoTipsOnOneWindowGoSeparately)
{
    auto first = makeTip(QStringLiteral("first"));
    auto second = makeTip(QStringLiteral("second"));
    ASSERT_TRUE(first && second);
    first->showNow(insideParent());
    QPointer<QWidget> firstWindow = first->tipWindow();
    first.reset();
    EXPECT_TRUE(firstWindow.isNull());

    second->showNow(insideParent());
    ASSERT_TRUE(windowOf(*second));
    EXPECT_TRUE(windowOf(*second)->isVisible());
    EXPECT_EQ(windowOf(*second)->content().text, QStringLiteral("second"));
    // Shows that the second tip still follows the parent after the first has gone: a Leave must
    // still hide it.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(parent.get(), &leave);
    EXPECT_FALSE(windowOf(*second)->isVisible());
}

// The layout on its own, for a table of contents, anchors and screens.
struct LayoutCase {
    const char* name;
    // An empty size in this field or the next means that the tip has no title or no text.
    QSize title;
    QSize text;
    QPoint anchor;
    QRect screen;
    bool balloon;
    bool below;         // expected side of the anchor
    QPoint expectedTip; // where the tail's tip goes, global
};

void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }

// Calls layoutBalloon() with plain sizes and rectangles, so it needs no parent window and no
// ToolTipTest fixture.
class BalloonLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BalloonLayoutTest, PlacesBodyTailAndTextInsideTheScreen)
{
    const LayoutCase& row = GetParam();
    const BalloonLayout layout = layoutBalloon({row.title, row.text, row.anchor, row.screen, row.balloon});

    EXPECT_TRUE(row.screen.contains(layout.window)) << ::testing::PrintToString(layout.window);
    // The body is relative to the window, so it is checked against a rectangle of the window's
    // size placed at (0, 0).
    EXPECT_TRUE(QRect(QPoint(), layout.window.size()).contains(layout.body));
    EXPECT_EQ(layout.below, row.below);
    // A default QSize is -1 x -1, not 0 x 0. Used as it is, a missing title or text would make the
    // expected height one pixel too small.
    const QSize title = row.title.isEmpty() ? QSize(0, 0) : row.title;
    const QSize text = row.text.isEmpty() ? QSize(0, 0) : row.text;
    const int contentWidth = std::max(title.width(), text.width());
    const int contentHeight = title.height() + text.height() + (title.isEmpty() || text.isEmpty() ? 0 : Spacing);
    // For a title of 90 x 14 and a text of 200 x 42, the body must be 200 + 2 * Padding wide and
    // 14 + 42 + Spacing + 2 * Padding high. Spacing counts only when both parts are present.
    EXPECT_EQ(layout.body.size(), QSize(contentWidth + 2 * Padding, contentHeight + 2 * Padding));

    // The title on top, then the text, both inside the body's padding.
    const QRect inner = layout.body.adjusted(Padding, Padding, -Padding, -Padding);
    EXPECT_EQ(layout.titleRect.isEmpty(), row.title.isEmpty());
    EXPECT_EQ(layout.textRect.isEmpty(), row.text.isEmpty());
    // Whichever part comes first must start at the padding's corner, so a missing title leaves no
    // gap above the text.
    const QRect first = row.title.isEmpty() ? layout.textRect : layout.titleRect;
    EXPECT_EQ(first.topLeft(), inner.topLeft());
    for (const QRect& rect : {layout.titleRect, layout.textRect})
        if (!rect.isEmpty()) {
            EXPECT_TRUE(inner.contains(rect)) << ::testing::PrintToString(rect);
        }
    if (!row.title.isEmpty() && !row.text.isEmpty()) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a title 14 high
        // starting at y ends at y + 13, and the text starts at y + 14 + Spacing.
        EXPECT_EQ(layout.textRect.top(), layout.titleRect.bottom() + 1 + Spacing);
    }

    // Moves the body into global coordinates so that it can be compared with the window and the
    // anchor.
    const QRect body = layout.body.translated(layout.window.topLeft());
    if (!row.balloon) {
        EXPECT_TRUE(layout.tail.isEmpty());
        EXPECT_EQ(body, layout.window);
    } else {
        ASSERT_EQ(layout.tail.size(), 3);
        EXPECT_EQ(layout.tail[2] + layout.window.topLeft(), row.expectedTip);
        // The tail stands on the body's edge facing the anchor, between its rounded corners.
        const int edge = row.below ? layout.body.top() : layout.body.bottom();
        for (int i : {0, 1}) {
            EXPECT_EQ(layout.tail[i].y(), edge);
            EXPECT_GE(layout.tail[i].x(), layout.body.left() + Radius);
            EXPECT_LE(layout.tail[i].x(), layout.body.right() - Radius);
        }
    }
    // Clear of the point it belongs to, on the expected side.
    EXPECT_FALSE(body.contains(row.expectedTip));
    // TailHeight separates body and anchor for rectangles too, although they have no tail. With
    // the anchor at y = 10 the body starts at 10 + TailHeight; with the anchor at y = 300 and the
    // body above, its last row is 300 - TailHeight.
    if (row.below)
        EXPECT_EQ(body.top(), row.expectedTip.y() + TailHeight);
    else
        EXPECT_EQ(body.bottom(), row.expectedTip.y() - TailHeight);
}

const QRect Screen(0, 0, 800, 600);
// Does not start at (0, 0), so a layout that ignored the screen's origin would fail. Its pixels
// run from 1000 to 1639 across and from 200 to 679 down, which puts the anchors (1639, 201) and
// (1000, 679) at its very edge.
const QRect OffsetScreen(1000, 200, 640, 480);

// An anchor at y = 10 leaves no room above for a title and text 56 high, so those rows expect the
// body below. The anchor at x = -50 is moved to x = 0, and the tail must point there.
INSTANTIATE_TEST_SUITE_P(
    Rows, BalloonLayoutTest,
    ::testing::Values(
        LayoutCase{"BalloonAboveTheAnchor", {90, 14}, {200, 42}, {400, 300}, Screen, true, false, {400, 300}},
        LayoutCase{"RectangleWhereTheBodyWouldBe", {90, 14}, {200, 42}, {400, 300}, Screen, false, false, {400, 300}},
        LayoutCase{"NearTheTopFlipsBelow", {90, 14}, {200, 42}, {400, 10}, Screen, true, true, {400, 10}},
        LayoutCase{"RectangleNearTheTopFlipsBelow", {90, 14}, {200, 42}, {400, 10}, Screen, false, true, {400, 10}},
        LayoutCase{"NearTheRightEdgeMovesLeft", {90, 14}, {200, 42}, {798, 300}, Screen, true, false, {798, 300}},
        LayoutCase{"AtTheLeftEdge", {90, 14}, {200, 42}, {0, 300}, Screen, true, false, {0, 300}},
        LayoutCase{"TopRightCornerOfAnOffsetScreen", {150, 14}, {300, 70}, {1639, 201}, OffsetScreen, true, true,
                   {1639, 201}},
        LayoutCase{"BottomLeftCornerOfAnOffsetScreen", {150, 14}, {300, 70}, {1000, 679}, OffsetScreen, true, false,
                   {1000, 679}},
        LayoutCase{"AnchorOffTheScreenIsBroughtOnIt", {90, 14}, {200, 42}, {-50, 300}, Screen, true, false, {0, 300}},
        LayoutCase{"WithoutTitle", {}, {200, 42}, {400, 300}, Screen, true, false, {400, 300}},
        LayoutCase{"TitleOnly", {120, 14}, {}, {400, 300}, Screen, true, false, {400, 300}},
        LayoutCase{"TitleWiderThanText", {260, 14}, {80, 14}, {400, 300}, Screen, true, false, {400, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
