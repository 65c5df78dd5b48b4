// SPDX-License-Identifier: MIT
#include "components/tooltip/BalloonTip.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ScopedClass.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::ScopedClass;

namespace {

// Stands in for the tool-tip component: records each setting as it arrives, in order.
class RecordingTip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* ParentWindow READ parentWindow WRITE setParentWindow)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(int Style READ style WRITE setStyle)
    Q_PROPERTY(bool Centered READ centered WRITE setCentered)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
public:
    // The widget handed to the factory becomes the QObject parent, so a tip that nobody deletes
    // goes with that widget.
    explicit RecordingTip(QObject* parent) : QObject(parent) {}
    QStringList calls;
    QObject* window = nullptr;

    QObject* parentWindow() const { return window; }
    void setParentWindow(QObject* w)
    {
        // The window is kept as well as recorded, because the property has to read back what was
        // written; the record holds just its object name.
        window = w;
        calls << QStringLiteral("ParentWindow=") + (w ? w->objectName() : QString());
    }
    // The text and the settings after it return fixed values: they exist because a property needs
    // a reader, and what the tests look at is the order of the writes.
    QString text() const { return {}; }
    void setText(const QString& t) { calls << QStringLiteral("Text=") + t; }
    QString title() const { return {}; }
    void setTitle(const QString& t) { calls << QStringLiteral("Title=") + t; }
    int style() const { return 0; }
    void setStyle(int s) { calls << QStringLiteral("Style=%1").arg(s); }
    bool centered() const { return false; }
    // The bool is formatted as a number, so the record reads 1 or 0.
    void setCentered(bool c) { calls << QStringLiteral("Centered=%1").arg(c); }
    quint32 backColor() const { return 0; }
    // Written as eight hexadecimal digits with leading zeros, so 0x00FFFFFF is recorded as
    // 00ffffff.
    void setBackColor(quint32 c) { calls << QStringLiteral("BackColor=%1").arg(c, 8, 16, QLatin1Char('0')); }
    quint32 foreColor() const { return 0; }
    void setForeColor(quint32 c) { calls << QStringLiteral("ForeColor=%1").arg(c, 8, 16, QLatin1Char('0')); }
    // Q_INVOKABLE makes the method callable by name through the meta-object, without knowledge of
    // this class.
    Q_INVOKABLE void Create() { calls << QStringLiteral("Create"); }
};

class BalloonToolTip : public ::testing::Test {
protected:
    // Gives null when there is no tip or when it is of another class, so tests assert it before
    // they use it.
    RecordingTip* tip() { return qobject_cast<RecordingTip*>(control.behaviours().state.ToolTipObject.data()); }

    // Registers the recorder under the component's name. It is declared before the control, so the
    // registration lasts until the control is gone.
    ScopedClass component{QStringLiteral("rodx10.BalloonTip"),
                          [](QWidget* parent) -> QObject* { return new RecordingTip(parent); }};
    FakeServices fakes;
    ctlThumbViewA control{fakes.services()};
};

TEST_F(BalloonToolTip, SettingsArriveInTheirOrderWithTheirDefaultsThenTheTipIsMadeReal)
{
    // Called without arguments, so the values recorded below are the defaults: empty texts, style
    // 1, not centered and the two colours.
    control.ToolTipCreate();
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->calls, (QStringList{"ParentWindow=picThumbContainer1", "Text=", "Title=", "Style=1", "Centered=0",
                                         "BackColor=80000018", "ForeColor=80000017", "Create"}));

    control.ToolTipCreate(QStringLiteral("Drag a picture to the basket"), QStringLiteral("Hint"), 0, true, 0x00FFFFFF,
                          0x00000000);
    // The record holds one round of eight entries and not sixteen, which shows that the second
    // call made a new tip instead of changing the first.
    EXPECT_EQ(tip()->calls, (QStringList{"ParentWindow=picThumbContainer1", "Text=Drag a picture to the basket",
                                         "Title=Hint", "Style=0", "Centered=1", "BackColor=00ffffff",
                                         "ForeColor=00000000", "Create"}));
}

TEST_F(BalloonToolTip, ASecondTipReplacesTheFirstAndDestroyLetsGo)
{
    control.ToolTipCreate(QStringLiteral("first"));
    // A QPointer turns null when its object is deleted, so it can tell that the first tip is gone
    // without touching it.
    const QPointer<QObject> first = control.behaviours().state.ToolTipObject;
    control.ToolTipCreate(QStringLiteral("second"));
    EXPECT_TRUE(first.isNull()) << "only the second tip is left";
    const QPointer<QObject> second = control.behaviours().state.ToolTipObject;
    ASSERT_TRUE(second);
    EXPECT_TRUE(tip()->calls.contains(QStringLiteral("Text=second")));
    control.ToolTipDestroy();
    // Checked right after the call with no event loop in between, so the tip must be deleted at
    // once and not later.
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(control.behaviours().state.ToolTipObject.isNull());
    control.ToolTipDestroy(); // nothing left to destroy
}

TEST_F(BalloonToolTip, WithoutTheComponentTheHostGetsError429AndKeepsItsTip)
{
    control.ToolTipCreate(QStringLiteral("kept"));
    const QPointer<QObject> kept = control.behaviours().state.ToolTipObject;
    // The same name is registered again with an empty factory, so from here to the end of the test
    // the component cannot be created.
    const ScopedClass missing(QStringLiteral("rodx10.BalloonTip"), {});
    try {
        control.ToolTipCreate(QStringLiteral("never"));
        // Reached only if the call above returns without throwing.
        ADD_FAILURE() << "a tip was made without its component";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.number(), AutomationError::CannotCreateObject);
        EXPECT_EQ(error.description(), QStringLiteral("Can't create object: rodx10.BalloonTip"));
    }
    // The old tip must survive the failure, so the new one has to be created before the old one is
    // let go.
    EXPECT_EQ(control.behaviours().state.ToolTipObject, kept);
    EXPECT_FALSE(kept.isNull());
}

TEST(BalloonToolTipComponent, TheControlsTipShowsOverTheThumbnailAreaAndGoesWithDestroy)
{
    FakeServices fakes;
    ctlThumbViewA control{fakes.services()};
    control.InitProperties();
    control.show();
    control.ToolTipCreate(QStringLiteral("Drag a picture to the basket"), QStringLiteral("Basket"));
    auto* tip = qobject_cast<BalloonTip*>(control.behaviours().state.ToolTipObject.data());
    ASSERT_TRUE(tip) << "the library's own component";
    QWidget* area = control.behaviours().parts.picThumbContainer1;
    EXPECT_EQ(tip->parentWindow(), area);
    // No style was passed, so this also ties the default style of 1 to the balloon style.
    EXPECT_EQ(tip->style(), BalloonTip::BalloonStyle);
    EXPECT_TRUE(tip->isCreated());
    // Shows the tip directly at the centre of the area, so the test needs no mouse movement and no
    // waiting.
    tip->showNow(area->mapToGlobal(area->rect().center()));
    const QPointer<QWidget> window = tip->tipWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    control.ToolTipDestroy();
    // Destroying may delete the window or merely hide it; the null check comes first so that a
    // deleted window is not dereferenced.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

} // namespace

#include "BalloonToolTipTest.moc"
