// SPDX-License-Identifier: MIT
#include "platform/GraphicalButton.h"
#include "platform/ImageList.h"
#include "platform/MenuEntry.h"
#include "platform/ColourValue.h"
#include "platform/PictureBox.h"
#include "platform/Shape.h"
#include "platform/StatusBar.h"
#include "platform/TabContainer.h"
#include "platform/TextBox.h"
#include "platform/Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace vk {
namespace {

constexpr quint32 Red = rgbValue(255, 0, 0);
constexpr quint32 Green = rgbValue(0, 255, 0);
constexpr quint32 Blue = rgbValue(0, 0, 255);

QImage filledImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Left half blue, right half green.
QImage twoColourImage(QSize size)
{
    QImage image = filledImage(size, Qt::blue);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // when the image is returned. Taking the width minus its half covers odd widths: 5 pixels give
    // 2 blue and 3 green.
    QPainter(&image).fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                              Qt::green);
    return image;
}

// Pumps events until the condition holds; false when it still fails after five seconds.
template <class Condition>
bool eventually(Condition condition)
{
    const QDeadlineTimer deadline(5000);
    // The condition is tested before the clock, so one that already holds returns without running
    // any events. processEvents() does not wait for new events, so this spins until the condition
    // or the deadline ends it.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// Every part lives in one host window that the fixture removes again.
class WindowParts : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
    }
    // Parts made with new and given the host as parent are deleted along with it.
    void TearDown() override { host.reset(); }

    void showHost()
    {
        host->show();
        host->activateWindow();
        // Focus events and shortcuts reach a part while its window is active, so this waits until
        // the window system has activated it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    std::unique_ptr<QWidget> host;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// ---- TextBox ---------------------------------------------------------------------------

TEST_F(WindowParts, TextBoxKeyPressCancelsOrReplacesCharacters)
{
    auto* box = new TextBox(host.get());
    // The argument is a reference, and what the slot leaves in it decides what is typed. 'a' (97)
    // becomes 'A' (65), 'b' is cancelled with 0 and '1' passes unchanged, so abcb1 ends as AC1.
    QObject::connect(box, &TextBox::KeyPress, box, [](short& keyAscii) {
        if (keyAscii == 'b')
            keyAscii = 0;
        else if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii = short(keyAscii - 'a' + 'A');
    });
    QTest::keyClicks(box, "abcb1");
    EXPECT_EQ(box->Text(), "AC1");

    // A cancelled Backspace deletes nothing; a cancelled Enter is not returned.
    int returns = 0;
    QObject::connect(box, &QLineEdit::returnPressed, box, [&returns] { ++returns; });
    // A second slot on the same signal. Slots run in the order they were connected, and the first
    // one leaves 8 and 13 alone, as they are not letters.
    QObject::connect(box, &TextBox::KeyPress, box, [](short& keyAscii) {
        if (keyAscii == 8 || keyAscii == 13)
            keyAscii = 0;
    });
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "AC1");
    EXPECT_EQ(returns, 0);
}

TEST_F(WindowParts, TextBoxReportsKeysButKeyCodeZeroStillEdits)
{
    auto* box = new TextBox(host.get());
    // KeyDown and KeyUp add two numbers for each key, the code and the shift state; KeyPress adds
    // one.
    QList<short> downs, presses, ups;
    QObject::connect(box, &TextBox::KeyDown, box, [&downs](short& keyCode, short& shift) {
        downs << keyCode << shift;
        keyCode = 0;   // informs only: the line edit still moves the caret
    });
    QObject::connect(box, &TextBox::KeyPress, box, [&presses](short& keyAscii) { presses << keyAscii; });
    QObject::connect(box, &TextBox::KeyUp, box, [&ups](short& keyCode, short& shift) { ups << keyCode << shift; });
    int returns = 0;
    QObject::connect(box, &QLineEdit::returnPressed, box, [&returns] { ++returns; });

    // setText() leaves the caret at the end, so Left puts it between a and c, where the b is
    // inserted.
    box->setText("ac");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, 'b');
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "abc");
    EXPECT_EQ(returns, 1);
    // Typing a lower-case b is reported as key code 66, the code of the key, while KeyPress
    // carries the character. Left types no character, so presses has two entries against three
    // keys.
    EXPECT_EQ(downs, (QList<short>{37, 0, 66, 0, 13, 0}));
    EXPECT_EQ(presses, (QList<short>{'b', 13}));
    EXPECT_EQ(ups, (QList<short>{37, 0, 66, 0, 13, 0}));

    downs.clear();
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    // The Shift key comes first as a key of its own, with the shift state already 1. The caret
    // stood behind ab, so Shift+Home selects two characters.
    EXPECT_EQ(downs, (QList<short>{16, 1, 36, 1}));
    EXPECT_EQ(box->SelLength(), 2);
}

TEST_F(WindowParts, TextBoxMaxLengthHoldsForTypedAndReplacedCharacters)
{
    auto* box = new TextBox(host.get());
    box->setMaxLength(4);
    QTest::keyClicks(box, "abcdef");
    EXPECT_EQ(box->Text(), "abcd");

    box->setText("");
    QObject::connect(box, &TextBox::KeyPress, box, [](short& keyAscii) { keyAscii = 'x'; });
    QTest::keyClicks(box, "123456");
    EXPECT_EQ(box->Text(), "xxxx");
}

TEST_F(WindowParts, TextBoxSelectionAsStartAndLength)
{
    auto* box = new TextBox(host.get());
    box->setText("hello");
    box->setSelStart(1);
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 0);
    box->setSelLength(3);
    EXPECT_EQ(box->selectedText(), "ell");
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 3);
    // Typing replaces the selection: h, X and o remain, with the caret behind the X at 2.
    QTest::keyClick(box, 'X');
    EXPECT_EQ(box->Text(), "hXo");
    EXPECT_EQ(box->SelStart(), 2);

    box->setSelStart(99);   // clamped to the end
    // From the end at 3 there is nothing left to select, so 99 becomes 0; from the start the same
    // 99 is cut to the whole three characters.
    box->setSelLength(99);
    EXPECT_EQ(box->SelStart(), 3);
    EXPECT_EQ(box->SelLength(), 0);
    box->setSelStart(0);
    box->setSelLength(99);
    EXPECT_EQ(box->SelLength(), 3);
}

TEST_F(WindowParts, TextBoxGotFocus)
{
    auto* other = new QLineEdit(host.get());
    auto* box = new TextBox(host.get());
    int got = 0, lost = 0;
    QObject::connect(box, &TextBox::GotFocus, box, [&got] { ++got; });
    QObject::connect(box, &TextBox::LostFocus, box, [&lost] { ++lost; });
    showHost();
    box->setFocus();
    EXPECT_TRUE(eventually([&] { return got == 1; }));
    other->setFocus();
    EXPECT_TRUE(eventually([&] { return lost == 1; }));
    EXPECT_EQ(got, 1);
}

// ---- PictureBox ------------------------------------------------------------------------

class PictureBoxTest : public WindowParts {
protected:
    void SetUp() override
    {
        WindowParts::SetUp();
        box = new PictureBox(host.get());
        box->Move(0, 0, 300, 150);   // 20 x 10 pixels
        box->setBackColor(Red);
    }
    // Reads the surface the box draws into, without showing or painting the widget. Coordinates
    // are surface pixels, which equal widget pixels just at ratio 1.
    QRgb at(int x, int y) const { return box->surface().pixel(x, y); }

    PictureBox* box = nullptr;
};

TEST_F(PictureBoxTest, ClsAndPaintPicture)
{
    ASSERT_EQ(box->surfacePixels(), QSize(20, 10) * box->devicePixelRatioF());
    ASSERT_EQ(box->devicePixelRatioF(), 1.0) << "pixel positions below assume ratio 1";
    EXPECT_EQ(at(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at(19, 9), qRgb(255, 0, 0));

    // At its own size: a blit at (1, 1).
    box->PaintPicture(twoColourImage(QSize(4, 2)), 15, 15, 60, 30);
    // At 15 twips to the pixel, the picture lands at (1, 1) and measures 4 x 2. Columns 1 and 2
    // are blue, 3 and 4 green, and the pixels tested in columns 0 and 5 and in row 3 lie just
    // outside.
    EXPECT_EQ(at(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(at(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(at(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(at(3, 1), qRgb(0, 255, 0));
    EXPECT_EQ(at(4, 2), qRgb(0, 255, 0));
    EXPECT_EQ(at(5, 1), qRgb(255, 0, 0));
    EXPECT_EQ(at(1, 3), qRgb(255, 0, 0));

    // Stretched to 8 x 10 pixels from 2 x 2: the whole rectangle, not the aspect ratio.
    box->PaintPicture(twoColourImage(QSize(2, 2)), 150, 0, 120, 150);
    // The target starts at 150 / 15 = 10 and is 120 / 15 = 8 wide, so it spans columns 10 to 17.
    // The outermost columns are tested, away from the middle where scaling may blend the two
    // colours.
    for (int y : {0, 5, 9}) {
        EXPECT_EQ(at(9, y), qRgb(255, 0, 0)) << y;
        EXPECT_EQ(at(10, y), qRgb(0, 0, 255)) << y;
        EXPECT_EQ(at(17, y), qRgb(0, 255, 0)) << y;
        EXPECT_EQ(at(18, y), qRgb(255, 0, 0)) << y;
    }

    box->Cls();
    EXPECT_EQ(box->surface(), filledImage(QSize(20, 10), Qt::red));
    // A new background colour repaints the whole surface without another call to Cls().
    box->setBackColor(Green);
    EXPECT_EQ(box->surface(), filledImage(QSize(20, 10), Qt::green));
}

TEST_F(PictureBoxTest, DrawingSurvivesHideShowAndResize)
{
    showHost();
    box->PaintPicture(filledImage(QSize(2, 2), Qt::blue), 15, 15, 30, 30);
    box->hide();
    box->show();
    // grab() renders the widget itself, so this checks what the box paints from its surface and
    // not just that the surface was kept.
    const QImage shown = box->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(20, 10));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));

    box->Move(0, 0, 450, 300);
    EXPECT_EQ(box->surface().size(), QSize(30, 20));
    EXPECT_EQ(at(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(at(25, 15), qRgb(255, 0, 0));
    box->resize(10, 5);   // shrinking keeps the top-left too
    EXPECT_EQ(box->surface().size(), QSize(10, 5));
    EXPECT_EQ(at(1, 1), qRgb(0, 0, 255));
    // Growing again keeps the blue square at pixels 1 and 2 and shows the background in the
    // regained area.
    box->resize(30, 20);
    EXPECT_EQ(at(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(at(15, 2), qRgb(255, 0, 0));
}

TEST_F(PictureBoxTest, GeometryInTwips)
{
    box->Move(150, 300, 1500, 750);
    EXPECT_EQ(box->geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(box->Left(), 150);
    EXPECT_EQ(box->Top(), 300);
    EXPECT_EQ(box->Width(), 1500);
    // The inner size equals the outer one, so the box has no border that would take room.
    EXPECT_EQ(box->ScaleWidth(), 1500);
    EXPECT_EQ(box->ScaleHeight(), 750);
    EXPECT_EQ(box->surfacePixels(), QSize(100, 50) * box->devicePixelRatioF());
    // The surface is made in device pixels and carries the ratio, so on a scaled screen it has
    // more pixels than the widget's size says.
    EXPECT_EQ(box->surface().size(), box->surfacePixels());
    EXPECT_EQ(box->surface().devicePixelRatio(), box->devicePixelRatioF());

    box->setToolTipText("A picture");
    box->setTag("t1");
    EXPECT_EQ(box->toolTip(), "A picture");
    EXPECT_EQ(box->Tag(), "t1");
}

TEST_F(PictureBoxTest, MouseEventsInTwipsAndClicks)
{
    QStringList seen;
    auto record = [&seen](const char* name) {
        return [&seen, name](short& button, short& shift, float& x, float& y) {
            seen << QStringLiteral("%1 %2 %3 %4,%5").arg(name).arg(button).arg(shift).arg(x).arg(y);
        };
    };
    QObject::connect(box, &PictureBox::MouseDown, box, record("down"));
    QObject::connect(box, &PictureBox::MouseUp, box, record("up"));
    QObject::connect(box, &PictureBox::Click, box, [&seen] { seen << "click"; });
    QObject::connect(box, &PictureBox::DblClick, box, [&seen] { seen << "dblclick"; });

    // 10 and 2 pixels are 150 and 30 twips. The right button is 2 and Shift is 1, and a right
    // button release makes no Click; below, the left button is 1 and Ctrl is 2.
    QTest::mouseClick(box, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 2));
    EXPECT_EQ(seen, (QStringList{"down 2 1 150,30", "up 2 1 150,30"}));

    seen.clear();
    QTest::mouseClick(box, Qt::LeftButton, Qt::ControlModifier, QPoint(3, 4));
    EXPECT_EQ(seen, (QStringList{"down 1 2 45,60", "up 1 2 45,60", "click"}));

    // The window system's order: press, release, press, double click, release.
    seen.clear();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(1, 1));
    // The second press reports down again, and the release after a double click reports up without
    // a second click.
    EXPECT_EQ(seen, (QStringList{"down 1 0 15,15", "up 1 0 15,15", "click", "down 1 0 15,15", "dblclick",
                                 "up 1 0 15,15"}));

    // Released outside the box: no click.
    seen.clear();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    // The box is 20 pixels wide, so 25 is outside. The release is still reported, at 25 * 15 =
    // 375.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(25, 5));
    EXPECT_EQ(seen, (QStringList{"down 1 0 75,75", "up 1 0 375,75"}));
}

TEST_F(PictureBoxTest, MouseMoveReportsButtonsHeld)
{
    QList<short> buttons;
    QList<float> xs;
    QObject::connect(box, &PictureBox::MouseMove, box, [&](short& button, short&, float& x, float&) {
        buttons << button;
        xs << x;
    });
    // Built by hand, because QTest::mouseMove() has no parameter for the buttons held. Left (1)
    // and right (2) add up to 3, and x is 4 * 15 = 60.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 2), QPointF(4, 2), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QMouseEvent bare(QEvent::MouseMove, QPointF(6, 2), QPointF(6, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &bare);
    EXPECT_EQ(buttons, (QList<short>{3, 0}));
    EXPECT_EQ(xs, (QList<float>{60, 90}));
}

TEST_F(PictureBoxTest, KeysAndTabStop)
{
    EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
    box->setTabStop(true);
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(box->TabStop());

    QList<short> seen;
    // The three events share one list and start with a tag, 1 for down, 2 for press and 3 for up,
    // so the list proves their order too.
    QObject::connect(box, &PictureBox::KeyDown, box, [&seen](short& code, short& shift) { seen << 1 << code << shift; });
    QObject::connect(box, &PictureBox::KeyPress, box, [&seen](short& ascii) { seen << 2 << ascii; });
    QObject::connect(box, &PictureBox::KeyUp, box, [&seen](short& code, short& shift) { seen << 3 << code << shift; });
    QTest::keyClick(box, Qt::Key_PageDown);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A types the control character 1. Ctrl counts in the shift state of its own press, but
    // no longer on its own release, so the last pair is 17 and 0.
    EXPECT_EQ(seen, (QList<short>{1, 34, 0, 3, 34, 0,                          // PgDn types nothing
                                  1, 17, 2, 1, 65, 2, 2, 1, 3, 65, 2, 3, 17, 0})); // Ctrl, Ctrl+A

    int got = 0;
    QObject::connect(box, &PictureBox::GotFocus, box, [&got] { ++got; });
    showHost();
    box->setFocus();
    EXPECT_TRUE(eventually([&] { return got == 1; }));
}

// ---- Shape, GraphicalButton, ImageList ------------------------------------------------

TEST_F(WindowParts, ShapeDrawsBorderAndFillAndLetsTheMouseThrough)
{
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, Qt::red);
    host->setPalette(palette);
    auto* under = new PictureBox(host.get());
    under->Move(0, 0, 600, 600);
    auto* shape = new Shape(host.get());
    shape->Move(600, 0, 150, 150);   // 10 x 10 pixels beside the box
    shape->setBorderColor(Blue);
    shape->setBorderWidth(2);

    // Unfilled: the inside shows the host.
    QImage image = host->grab(QRect(40, 0, 10, 10)).toImage();
    // The image starts at x 40, which is 600 / 15, so (0, 0) is the shape's own corner. With a
    // border of 2, pixels 0, 1, 8 and 9 belong to the border and 2 to 7 to the inside.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(8, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(7, 7), qRgb(255, 0, 0));

    shape->setFillSolid(true);
    shape->setFillColor(Green);
    image = host->grab(QRect(40, 0, 10, 10)).toImage();
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(7, 7), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(8, 8), qRgb(0, 0, 255));

    shape->Move(0, 0, 300, 300);   // over the box: the box still gets the mouse
    // The shape is created after the box and lies above it, yet the lookup by position passes
    // through it.
    EXPECT_EQ(host->childAt(5, 5), under);
    shape->setBorderWidth(0);
    image = host->grab(QRect(0, 0, 20, 20)).toImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
}

TEST_F(WindowParts, GraphicalButtonClicksAndDraws)
{
    auto* button = new GraphicalButton(host.get());
    button->Move(0, 0, 300, 300);   // 20 x 20 pixels
    QPixmap picture(6, 6);
    picture.fill(Qt::red);
    button->setPicture(picture);
    int clicks = 0;
    QObject::connect(button, &GraphicalButton::Click, button, [&clicks] { ++clicks; });

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(clicks, 2);

    QImage up = button->grab().toImage();
    EXPECT_EQ(up.pixel(7, 7), qRgb(255, 0, 0));   // centred: (20 - 6) / 2
    EXPECT_EQ(up.pixel(12, 12), qRgb(255, 0, 0));
    EXPECT_EQ(up.pixel(4, 10), qRgb(255, 255, 255));
    EXPECT_NE(up.pixel(19, 19), qRgb(255, 255, 255));   // the raised frame's shadow
    button->setDown(true);
    const QImage down = button->grab().toImage();
    // Pressed, the picture moves one pixel right and down, from 7 to 12 over to 8 to 13, so the
    // old corner shows the face colour and (13, 13) turns red.
    EXPECT_EQ(down.pixel(7, 7), qRgb(255, 255, 255));
    EXPECT_EQ(down.pixel(13, 13), qRgb(255, 0, 0));
    EXPECT_NE(down.pixel(0, 0), qRgb(255, 255, 255));   // sunken: the shadow moves to the top left
    EXPECT_NE(down.pixel(0, 0), up.pixel(0, 0));
    button->setDown(false);

    button->setEnabled(false);
    EXPECT_NE(button->grab().toImage().pixel(10, 10), qRgb(255, 0, 0));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

TEST(ImageListTest, MaskColourBecomesTransparent)
{
    ImageList list;
    QImage picture = filledImage(QSize(2, 1), QColor(255, 0, 255));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    EXPECT_EQ(list.add(picture), 1);   // no mask colour yet: kept opaque
    // The mask colour acts when a picture is added: number 1, added before, stays opaque, while
    // number 2 is masked.
    list.setMaskColor(rgbValue(255, 0, 255));
    EXPECT_EQ(list.add(picture), 2);
    EXPECT_EQ(list.count(), 2);

    const QImage unmasked = list.pixmap(1).toImage();
    const QImage masked = list.pixmap(2).toImage();
    EXPECT_EQ(unmasked.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(masked.pixel(1, 0), qRgb(0, 0, 255));
    // Pictures are numbered from 1, so 0 and 3 are out of range with two pictures and give a null
    // pixmap.
    EXPECT_TRUE(list.pixmap(0).isNull());
    EXPECT_TRUE(list.pixmap(3).isNull());
}

// ---- StatusBar -------------------------------------------------------------------------

TEST_F(WindowParts, StatusBarFoldsRepaintsOfAScanAndPaintsTheLastText)
{
    auto* bar = new StatusBar(host.get());
    bar->Move(0, 0, 6000, 330);
    EXPECT_EQ(bar->addPanel(4500), 1);
    EXPECT_EQ(bar->addPanel(1500, "Ready"), 2);
    showHost();
    // Takes the pixels from the screen. Grabbing the bar itself would send it a paint event and
    // disturb the count.
    auto onScreen = [&] {
        return host->screen()->grabWindow(host->winId(), 0, 0, bar->width(), bar->height()).toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // This grab paints the bar, so it comes before the counter is attached. The wait after it lets
    // the first real paint get through uncounted.
    const QImage ready = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(eventually([&] { return onScreen() == ready; }));
    PaintCounter counter(bar);
    auto textImage = [&](const QString& text) {
        // A second bar with the same geometry and panels gives the expected picture without a
        // paint on the bar being counted.
        StatusBar reference(host.get()); // drawn from scratch, never shown
        reference.hide();
        reference.Move(0, 0, 6000, 330);
        reference.addPanel(4500, text);
        reference.addPanel(1500, "Ready");
        return reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    // A scan reports each of its files and runs the event loop after each. Held open for longer
    // than the whole scan, the fold lets the first text through at once and no other.
    bar->setFoldInterval(3'600'000);
    constexpr int Files = 32500;
    for (int n = 1; n <= Files; ++n) {
        // The text is stored at once, which is why panelText() gives the last one after the loop,
        // while the paint waits for the fold to end.
        bar->setPanelText(1, QStringLiteral("Processing %1 picture%1.jpg").arg(n));
        QCoreApplication::processEvents();
    }
    const QString last = QStringLiteral("Processing %1 picture%1.jpg").arg(Files);
    EXPECT_EQ(bar->panelText(1), last);
    EXPECT_EQ(bar->panelText(2), "Ready");
    EXPECT_EQ(counter.paints, 1);
    const QImage first = textImage(QStringLiteral("Processing 1 picture1.jpg"));
    // If the two images were equal, the wait below would succeed without proving anything; the
    // same holds for the check before the last text.
    ASSERT_NE(first, ready);
    EXPECT_TRUE(eventually([&] { return onScreen() == first; }));

    // When the fold ends, one paint brings the last text to the screen.
    bar->setFoldInterval(0);
    const QImage expected = textImage(last);
    ASSERT_NE(expected, first);
    EXPECT_TRUE(eventually([&] { return onScreen() == expected; }));
    EXPECT_EQ(counter.paints, 2);

    // Refresh paints at once.
    bar->setPanelText(2, "Done");
    // The count is taken after the text change, and no events run before it is compared, so the
    // extra paint must come from inside Refresh().
    const int before = counter.paints;
    bar->Refresh();
    EXPECT_EQ(counter.paints, before + 1);
}

TEST_F(WindowParts, StatusBarPanelsAndDoubleClick)
{
    auto* bar = new StatusBar(host.get());
    bar->Move(0, 0, 6000, 300);
    bar->addPanel(1500, "one");
    bar->addPanel(3000, "two");
    bar->addPanel(750);
    EXPECT_EQ(bar->panelCount(), 3);
    EXPECT_EQ(bar->panelWidth(2), 3000);
    EXPECT_EQ(bar->panelText(1), "one");
    EXPECT_EQ(bar->panelText(3), "");
    EXPECT_EQ(bar->panelText(4), "");
    EXPECT_EQ(bar->panelRect(2).width(), 200);
    // right() of a QRect is left + width - 1, so panels that touch pass this check as well as
    // panels with a gap.
    EXPECT_GE(bar->panelRect(2).left(), bar->panelRect(1).right());
    EXPECT_GE(bar->panelRect(3).left(), bar->panelRect(2).right());
    bar->setPanelText(3, "three");
    EXPECT_EQ(bar->panelText(3), "three");

    QList<int> clicked;
    QObject::connect(bar, &StatusBar::PanelDblClick, bar, [&clicked](int index) { clicked << index; });
    // Not in ascending order, so a reported number must come from the position clicked.
    for (int index : {2, 1, 3}) {
        const QPoint at = bar->panelRect(index).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        QTest::mouseDClick(bar, Qt::LeftButton, {}, at);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    }
    // The panels take 1500 + 3000 + 750 = 5250 twips, about 350 pixels of a bar 400 wide, so 390
    // hits none of them and no signal follows.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(390, 5));   // beyond the panels
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(390, 5));
    EXPECT_EQ(clicked, (QList<int>{2, 1, 3}));
}

// ---- Toolbar ---------------------------------------------------------------------------

TEST_F(WindowParts, ToolbarButtonsByKeyAndIndex)
{
    auto* bar = new Toolbar(host.get());
    bar->Move(0, 0, 3000, 330);
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    EXPECT_EQ(bar->addButton("open", picture, "Open folder"), 1);
    EXPECT_EQ(bar->addButton("up", picture, "Up one level"), 2);
    // A key that is taken adds nothing and gives 0, so the next button gets number 3.
    EXPECT_EQ(bar->addButton("open", picture, "Again"), 0);
    showHost();
    EXPECT_EQ(bar->addButton("view", picture, "Change view"), 3);   // added while shown

    EXPECT_EQ(bar->buttonCount(), 3);
    EXPECT_EQ(bar->buttonKey(2), "up");
    EXPECT_EQ(bar->buttonKey(4), "");
    EXPECT_EQ(bar->buttonIndex("view"), 3);
    EXPECT_EQ(bar->buttonIndex("none"), 0);
    EXPECT_EQ(bar->buttonToolTip("open"), "Open folder");
    EXPECT_EQ(bar->button("view")->toolTip(), "Change view");
    EXPECT_TRUE(bar->button("view")->isVisible());
    EXPECT_EQ(bar->button("open")->geometry(), QRect(0, 0, 23, 22));
    // Buttons are 23 pixels wide and stand side by side: the third starts at 2 * 23 = 46.
    EXPECT_EQ(bar->button("view")->geometry(), QRect(46, 0, 23, 22));

    bar->setButtonVisible("open", false);
    EXPECT_FALSE(bar->isButtonVisible("open"));
    // The hidden button gives up its place, so the others move left by 23 pixels.
    EXPECT_EQ(bar->button("up")->geometry().left(), 0);
    EXPECT_EQ(bar->button("view")->geometry().left(), 23);
    bar->hide();
    // This asks for the button's own setting and not whether it can be seen: with the whole bar
    // hidden, up still counts as visible. Showing the bar again must not bring open back.
    EXPECT_TRUE(bar->isButtonVisible("up"));
    EXPECT_FALSE(bar->isButtonVisible("open"));
    bar->show();
    EXPECT_FALSE(bar->button("open")->isVisible());
    bar->setButtonVisible("open", true);
    EXPECT_EQ(bar->button("view")->geometry().left(), 46);

    QStringList clicks;
    QObject::connect(bar, &Toolbar::ButtonClick, bar, [&clicks](const QString& key) { clicks << key; });
    QTest::mouseClick(bar->button("up"), Qt::LeftButton);
    bar->clickButton("view");
    bar->setButtonEnabled("open", false);
    bar->clickButton("open");
    bar->clickButton("none");
    EXPECT_EQ(clicks, (QStringList{"up", "view"}));
}

// ---- TabContainer ----------------------------------------------------------------------

class TabContainerTest : public WindowParts {
protected:
    void SetUp() override
    {
        WindowParts::SetUp();
        tabs = new TabContainer(host.get());
        tabs->Move(0, 0, 4500, 3000);
        tabs->setTabHeight(360);
        tabs->setTabCount(3);
        // Click carries the number of the tab that was left, not of the one chosen.
        QObject::connect(tabs, &TabContainer::Click, tabs, [this](int previous) { clicks << previous; });
    }

    TabContainer* tabs = nullptr;
    QList<int> clicks;
};

TEST_F(TabContainerTest, ClickReportsThePreviousTab)
{
    // Creating and removing tabs selects without a previous tab: no Click.
    TabContainer fresh(host.get());
    int freshClicks = 0;
    QObject::connect(&fresh, &TabContainer::Click, &fresh, [&freshClicks](int) { ++freshClicks; });
    fresh.setTabCount(2);
    EXPECT_EQ(fresh.Tab(), 0);
    fresh.setTabCount(0);
    EXPECT_EQ(fresh.Tab(), -1);
    fresh.setTabCount(1);
    EXPECT_EQ(freshClicks, 0);

    EXPECT_EQ(tabs->tabCount(), 3);
    EXPECT_EQ(tabs->Tab(), 0);
    tabs->setTab(2);
    // Selecting the tab that is already selected gives no Click, so the list holds one entry.
    tabs->setTab(2);
    EXPECT_EQ(tabs->Tab(), 2);
    EXPECT_EQ(clicks, (QList<int>{0}));

    showHost();
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs->Tab(), 1);
    EXPECT_EQ(clicks, (QList<int>{0, 2}));

    // Hiding the selected tab moves the selection on, and says so.
    tabs->setTabVisible(1, false);
    EXPECT_FALSE(tabs->isTabVisible(1));
    // Which tab takes over is left open; the Click just has to name tab 1 as the one that was
    // left.
    EXPECT_NE(tabs->Tab(), 1);
    EXPECT_EQ(clicks, (QList<int>{0, 2, 1}));
    tabs->setTabVisible(1, true);
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_EQ(clicks.size(), 3);
}

TEST_F(TabContainerTest, CaptionsAndAccessKeys)
{
    tabs->setTabCaption(0, "&Folders");
    tabs->setTabCaption(2, "&Pictures");
    EXPECT_EQ(tabs->tabCaption(0), "&Folders");
    EXPECT_EQ(tabs->tabCaption(1), "Tab 1");
    showHost();
    // The & marks the access key: Alt+P selects tab 2, &Pictures. The host has to be the active
    // window for the shortcut to work, hence showHost() first.
    QTest::keyClick(host.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(tabs->Tab(), 2);
    EXPECT_EQ(clicks, (QList<int>{0}));
}

TEST_F(TabContainerTest, StripStaysOnTopAndLeavesChildrenAlone)
{
    auto* page = new PictureBox(tabs);
    page->Move(0, 0, 4500, 3000);   // covers the strip too
    auto* hidden = new PictureBox(tabs);
    hidden->hide();
    showHost();
    QTabBar* bar = tabs->tabBar();
    EXPECT_EQ(bar->height(), 24);
    EXPECT_EQ(bar->tabRect(0).height(), 24);
    const QPoint inStrip = bar->tabRect(0).center();
    EXPECT_EQ(tabs->childAt(inStrip), bar);
    // raise() puts the page above its siblings, so the strip has to come back on top for the
    // lookup to find it.
    page->raise();
    EXPECT_EQ(tabs->childAt(inStrip), bar);
    EXPECT_EQ(tabs->childAt(QPoint(100, 100)), page);

    tabs->setTab(1);
    tabs->setTab(0);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    // Height 0 takes the strip away, and the same point then belongs to the page.
    tabs->setTabHeight(0);
    EXPECT_EQ(tabs->tabHeight(), 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(tabs->childAt(inStrip), page);
    tabs->setTabHeight(450);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->height(), 30);
    EXPECT_EQ(tabs->childAt(bar->tabRect(0).center()), bar);
}

// ---- MenuEntry -------------------------------------------------------------------------

class MenuEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A small tree: three entries below the root and two below View. The raw pointers are used
        // while root lives and are not deleted here.
        root = std::make_unique<MenuEntry>("mnuPopup", "Popup");
        open = root->addEntry("mnuOpen", "&Open");
        separator = root->addEntry("mnuBar", "-");
        view = root->addEntry("mnuView", "&View");
        large = view->addEntry("mnuLarge", "&Large");
        small = view->addEntry("mnuSmall", "&Small");
    }
    void TearDown() override
    {
        // A test that stops early may leave the popup open, so it is closed before the tree goes.
        if (root->menu())
            root->menu()->hide();
    }

    std::unique_ptr<MenuEntry> root;
    MenuEntry* open = nullptr;
    MenuEntry* separator = nullptr;
    MenuEntry* view = nullptr;
    MenuEntry* large = nullptr;
    MenuEntry* small = nullptr;
};

TEST_F(MenuEntryTest, TreeOfActions)
{
    ASSERT_NE(root->menu(), nullptr);
    // An entry has a menu when it has entries below it; a leaf has none.
    EXPECT_EQ(open->menu(), nullptr);
    EXPECT_EQ(root->entries(), (QList<MenuEntry*>{open, separator, view}));
    EXPECT_EQ(root->menu()->actions(), (QList<QAction*>{open->action(), separator->action(), view->action()}));
    EXPECT_EQ(view->action()->menu(), view->menu());
    EXPECT_EQ(view->menu()->actions(), (QList<QAction*>{large->action(), small->action()}));
    EXPECT_EQ(open->action()->text(), "&Open");
    EXPECT_EQ(open->Caption(), "&Open");
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->action()->isSeparator());
    EXPECT_FALSE(open->action()->isSeparator());

    open->setCaption("-");
    // The caption is looked at on each change, so an entry can become a separator and turn back.
    EXPECT_TRUE(open->action()->isSeparator());
    open->setCaption("&Open again");
    EXPECT_FALSE(open->action()->isSeparator());
    EXPECT_EQ(open->action()->text(), "&Open again");

    EXPECT_EQ(root->find("mnuSmall"), small);
    EXPECT_EQ(root->find("mnuView"), view);
    EXPECT_EQ(root->find("mnuPopup"), root.get());
    // The search covers the entry itself and what lies below it, and so does not find a neighbour
    // of view.
    EXPECT_EQ(view->find("mnuOpen"), nullptr);
    EXPECT_EQ(root->find("mnuNone"), nullptr);
}

TEST_F(MenuEntryTest, CheckedVisibleEnabledAndTrigger)
{
    int clicks = 0;
    QObject::connect(large, &MenuEntry::Click, large, [&clicks] { ++clicks; });
    large->setChecked(true);
    EXPECT_TRUE(large->action()->isChecked());
    // A checkable QAction flips its mark when triggered. Both states are tried, so a flip in
    // either direction would be seen.
    large->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(large->Checked());   // choosing it does not toggle the mark
    EXPECT_TRUE(large->action()->isChecked());
    large->setChecked(false);
    EXPECT_FALSE(large->action()->isChecked());
    large->trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(large->action()->isChecked());

    large->setEnabled(false);
    EXPECT_FALSE(large->Enabled());
    large->trigger();
    EXPECT_EQ(clicks, 2);

    view->setVisible(false);
    EXPECT_FALSE(view->action()->isVisible());
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(small->Visible());
}

TEST_F(MenuEntryTest, EntriesAppendedWhileShownAppearInOrder)
{
    QMenu* menu = root->menu();
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(eventually([&] { return menu->isVisible(); }));
    MenuEntry* recent1 = root->addEntry("mnuRecent1", "1 first");
    MenuEntry* recent2 = root->addEntry("mnuRecent2", "2 second");
    EXPECT_EQ(root->entries().mid(3), (QList<MenuEntry*>{recent1, recent2}));
    EXPECT_EQ(menu->actions().mid(3), (QList<QAction*>{recent1->action(), recent2->action()}));
    EXPECT_GT(menu->actionGeometry(recent2->action()).top(), menu->actionGeometry(recent1->action()).top());
    EXPECT_GT(menu->actionGeometry(recent1->action()).top(), menu->actionGeometry(view->action()).top());

    // Chosen with the mouse in the shown menu.
    int clicks = 0;
    QObject::connect(recent2, &MenuEntry::Click, recent2, [&clicks] { ++clicks; });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(recent2->action()).center());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(eventually([&] { return !menu->isVisible(); }));
}

} // namespace
} // namespace vk
