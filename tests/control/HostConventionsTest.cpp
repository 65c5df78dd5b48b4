// SPDX-License-Identifier: MIT
// The control as a Qt host meets it: member-pointer connections, calls by name through the
// meta-object, properties through QObject::property/setProperty, and life inside layouts.
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/DispatchTable.h"
#include "core/PartGeometry.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/ListItems.h"
#include "platform/PropertyBag.h"
#include "platform/StatusBar.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "core/ThumbGrid.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Drives one ctlThumbViewA from outside, as a Qt application would, and compares its answers with
// the internal state that behaviours() exposes. Most tests share a fixture that shows the control
// over a folder of generated pictures; the layout test builds its own window. Tables of lambdas
// hold the cases: a loop acts on the control, reads the outcome and compares it with the row's
// expected value. Two of those loops also collect the names they used and check them against the
// meta-object, so a newly declared method or property without a row fails the test.
constexpr int Pictures = 30;

// A shown, active control on 30 pictures (two pages) with the thumbnail menu on and one host
// menu item.
class HostConventions : public ::testing::Test {
public:
    // The window must be active before the path is set and the tests run, because widgets receive
    // focus events only in an active window. If the wait fails, the ASSERT ends SetUp early and
    // GoogleTest skips the test body.
    void SetUp() override
    {
        folder.addJpegs(Pictures);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("MenuThumbnail"), true);
        control.ReadProperties(bag);
        control.UserMenuItems(QStringLiteral("Print"), QStringLiteral("print"));
        control.show();
        control.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
        control.setPath(folder.path());
    }
    ControlState& state() { return control.behaviours().state; }
    ConstituentParts& parts() { return control.behaviours().parts; }
    // Cells are counted from 1 here: the tests use 1 to ThumbsPerPage, and cell k shows picture k
    // while the first page is up.
    PictureBox* cell(int k) { return parts().picThumbNail[size_t(k)]; }
    // Qt sends no focus-in event to a widget that already has the focus. Parking the focus in the
    // page box first makes the cell gain it anew, so a second focus(2) raises the event again.
    void focus(int k)
    {
        parts().txtGoToPage->setFocus(Qt::OtherFocusReason);
        cell(k)->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    QString fileName(const FilePtr& file) const { return file ? file->Name() : QStringLiteral("none"); }

    // Declaration order matters: the control is constructed with fakes.services(), so the fakes
    // come before it. Members are destroyed in reverse, so the control goes first, while its
    // services and its folder still exist.
    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

// The names of the signals that these pointers to members name, in the order given.
template <typename... Signals> QList<QByteArray> signalNames(Signals... signal)
{
    // The braced list expands the pack from left to right, which keeps the order of the arguments.
    // A member that is not a signal gives an invalid QMetaMethod with an empty name, so it shows
    // up as a mismatch in the comparison.
    return {QMetaMethod::fromSignal(signal).name()...};
}

TEST(HostSignals, EveryEventIsASignalAHostNamesByMemberPointer)
{
    using C = ctlThumbViewA;
    // The order has to be that of eventMembers(), since the lists are compared element by element.
    // An event that is added, removed or moved in that table needs the same change here.
    const QList<QByteArray> names = signalNames(
        &C::OnThumbNailClick, &C::OnThumbNailDoubleClick, &C::OnThumbNailGotGocus, &C::OnThumbNailLostGocus,
        &C::OnThumbNailMouseDown, &C::OnThumbNailMouseMove, &C::OnThumbNailMouseUp, &C::OnThumbNailKeyDown,
        &C::OnThumbNailKeyPress, &C::OnThumbNailKeyUp, &C::SelectedThumbNailImage, &C::OnPageSelection,
        &C::BeforProcessing, &C::WhileProcessing, &C::AfterProcessing, &C::AddToBasket, &C::RemoveFromBasket,
        &C::AddToBookmarks, &C::RemoveFromBookmarks, &C::UserMenuItemClick, &C::KeyDown, &C::KeyPress, &C::KeyUp,
        &C::MouseDown, &C::MouseMove, &C::MouseUp);
    QList<QByteArray> events;
    for (const EventMember& e : eventMembers())
        events.append(e.name);
    EXPECT_EQ(names, events);
}

// Each row: what the control does after the event with no handler, and with a handler that
// assigns to one of its reference arguments.
TEST_F(HostConventions, AHandlerThatAssignsToAnArgumentSteersTheControl)
{
    // The functions take the fixture as a parameter and act runs twice per row, so each act has to
    // set up its own starting point. The text from observe is compared with unsteered after the
    // first run and with steered after the second.
    const struct {
        const char* name;
        std::function<QMetaObject::Connection(HostConventions&)> connect;
        std::function<void(HostConventions&)> act;
        std::function<QString(HostConventions&)> observe;
        QString unsteered;
        QString steered;
    } rows[] = {
        {"the file of OnThumbNailGotGocus becomes the selection",
         [](HostConventions& t) {
             // The argument is a reference, so the assignment reaches the emitter during the emit.
             // This relies on a direct call of the handler. Cell 2 gets the focus, yet the handler
             // swaps in picture 5, and the control must go on with pic0005.jpg.
             return QObject::connect(&t.control, &ctlThumbViewA::OnThumbNailGotGocus,
                                     [&t](FilePtr& file) { file = t.control.GetFileFromPicArray(5); });
         },
         [](HostConventions& t) { t.focus(2); },
         [](HostConventions& t) {
             // Joining the status bar text and the current file in one string makes the row fail
             // if only one of them follows the handler's choice.
             return t.parts().StatusBar1->panelText(StatusPanel::Progress) + QLatin1Char('/') +
                    t.fileName(t.state().CurrentFile);
         },
         QStringLiteral("pic0002.jpg/pic0002.jpg"), QStringLiteral("pic0005.jpg/pic0005.jpg")},
        {"a right button that OnThumbNailMouseDown turns left opens no menu",
         [](HostConventions& t) {
             return QObject::connect(&t.control, &ctlThumbViewA::OnThumbNailMouseDown,
                                     [](short&, short& button, short&, float&, float&, FilePtr&, qint32&, qint32&) {
                                         button = 1;
                                     });
         },
         [](HostConventions& t) {
             // The record of shown menus is emptied before each click. Otherwise the mnuThumbNail
             // entry from the run without a handler would still be there in the second run, where
             // an empty record is expected.
             t.fakes.popupMenu.shown.clear();
             QTest::mouseClick(t.cell(3), Qt::RightButton, {}, QPoint(20, 20));
         },
         [](HostConventions& t) { return t.fakes.popupMenu.shown.join(QLatin1Char(',')); },
         QStringLiteral("mnuThumbNail"), QString()},
        {"the file of UserMenuItemClick becomes the selection",
         [](HostConventions& t) {
             return QObject::connect(&t.control, &ctlThumbViewA::UserMenuItemClick,
                                     [&t](QString&, QString&, FilePtr& file) { file = t.control.GetFileFromPicArray(4); });
         },
         [](HostConventions& t) {
             t.focus(1);
             // Index 1 is the Print item that SetUp added. The focus(1) before it makes
             // pic0001.jpg the current file, so a result of pic0004.jpg can only come from the
             // handler.
             t.parts().mnuThumbNailUserMenuItems[1]->trigger();
         },
         [](HostConventions& t) { return t.fileName(t.state().CurrentFile); }, QStringLiteral("pic0001.jpg"),
         QStringLiteral("pic0004.jpg")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.act(*this);
        EXPECT_EQ(row.observe(*this), row.unsteered);
        const QMetaObject::Connection connection = row.connect(*this);
        ASSERT_TRUE(connection);
        row.act(*this);
        EXPECT_EQ(row.observe(*this), row.steered);
        // A handler left connected would steer the rows after it. The one from the first row, for
        // example, would turn the focus(1) of the last row into pic0005.jpg, where pic0001.jpg is
        // expected.
        QObject::disconnect(connection);
    }
}

// Methods called by name, as a host that knows the control only by its meta-object calls them.
TEST_F(HostConventions, EveryMethodIsCalledByNameAndGivesBackItsResults)
{
    ctlThumbViewA* c = &control;
    // This handler stays connected for the whole test and sends a request for page 2 back to page
    // 1. The GoToThumbNail row depends on it to see an argument changed on its way back to the
    // caller.
    QObject::connect(c, &ctlThumbViewA::OnPageSelection, c, [](qint32& page) {
        if (page == 2)
            page = 1;
    });
    ListItems& basket = control.BasketListviewObject()->listItems();
    // The rows run in order and build on each other. Clear empties the control and
    // GetPathAndDisplay brings the 30 pictures back for the rows that follow; BasketRemoveItem
    // leaves one entry for BasketClear; ToolTipDestroy needs the tooltip made just before it.
    const struct {
        const char* method;
        std::function<bool()> call;
        // A check returns void so that it may use ASSERT macros, which leave the function with a
        // plain return. The call functions return a bool and therefore keep to EXPECT.
        std::function<void()> check;
    } rows[] = {
        {"GoToThumbNail",
         [c] {
             qint32 page = 2;
             // The variant starts with a text, so finding it invalid afterwards proves that the
             // call wrote an empty result. A default-constructed variant would look the same
             // whether or not anything was written.
             QVariant result = QStringLiteral("not written");
             // The page goes in as qint32&, so the method works on the local variable itself. It
             // enters as 2, the handler connected above makes it 1, and the caller reads 1; the
             // focus then goes to cell 3 of page 1.
             const bool called = QMetaObject::invokeMethod(c, "GoToThumbNail", Q_RETURN_ARG(QVariant, result),
                                                           Q_ARG(qint32&, page), Q_ARG(qint32, 3));
             EXPECT_EQ(page, 1) << "the page the handler chose comes back to the caller";
             EXPECT_FALSE(result.isValid()) << "the result is an empty value";
             return called;
         },
         [this] {
             EXPECT_EQ(state().CurrentPage, 1);
             EXPECT_TRUE(cell(3)->hasFocus());
         }},
        {"BookmarksClear",
         [c] {
             c->BookmarksListviewObject()->listItems().Add(QStringLiteral("KEY1"), QStringLiteral("mark"));
             return QMetaObject::invokeMethod(c, "BookmarksClear");
         },
         [c] { EXPECT_EQ(c->BookmarksListviewObject()->listItems().Count(), 0); }},
        {"Clear", [c] { return QMetaObject::invokeMethod(c, "Clear"); },
         [this] { EXPECT_EQ(state().TotalPictures, 0); }},
        {"GetPathAndDisplay", [c] { return QMetaObject::invokeMethod(c, "GetPathAndDisplay"); },
         [this] { EXPECT_EQ(state().TotalPictures, Pictures); }},
        {"ProcessingCancel", [c] { return QMetaObject::invokeMethod(c, "ProcessingCancel"); },
         [this] { EXPECT_EQ(state().TotalPictures, Pictures) << "it does nothing"; }},
        {"ShowAboutBoxProc",
         [c] {
             QVariant result = QStringLiteral("not written");
             const bool called = QMetaObject::invokeMethod(c, "ShowAboutBoxProc", Q_RETURN_ARG(QVariant, result));
             EXPECT_FALSE(result.isValid());
             return called;
         },
         [this] { EXPECT_EQ(fakes.messageBox.calls.size(), 1); }},
        {"BasketRemoveItem",
         [c, &basket] {
             basket.Add(QStringLiteral("KEY1"), QStringLiteral("pic0001.jpg"));
             // The second entry is both added and selected here. BasketRemoveItem takes no
             // argument and goes by the selection, so KEY2 must go and KEY1 must remain as item 1.
             c->BasketListviewObject()->setSelectedItem(basket.Add(QStringLiteral("KEY2"), QStringLiteral("pic0002.jpg")));
             return QMetaObject::invokeMethod(c, "BasketRemoveItem");
         },
         [&basket] {
             ASSERT_EQ(basket.Count(), 1);
             EXPECT_EQ(basket.Item(1)->Key(), QStringLiteral("KEY1"));
         }},
        {"BasketClear", [c] { return QMetaObject::invokeMethod(c, "BasketClear"); },
         [&basket] { EXPECT_EQ(basket.Count(), 0); }},
        {"UserMenuItems",
         [c, this] {
             CollectionPtr items;
             // Q_RETURN_ARG also passes the type on as the text written here, so it is spelled
             // with its namespace even though the using-directive would let the short name
             // compile.
             const bool called = QMetaObject::invokeMethod(c, "UserMenuItems", Q_RETURN_ARG(vk::CollectionPtr, items),
                                                           Q_ARG(QString, QStringLiteral("Mail")),
                                                           Q_ARG(QString, QStringLiteral("mail")));
             EXPECT_EQ(items, state().UserMenuCollection) << "the live collection";
             return called;
         },
         [this] { EXPECT_EQ(state().UserMenuKeyCollection->Item(2), QVariant(QStringLiteral("mail"))); }},
        {"GetFileFromPicArray",
         [c] {
             FilePtr file;
             const bool called = QMetaObject::invokeMethod(c, "GetFileFromPicArray", Q_RETURN_ARG(vk::FilePtr, file),
                                                           Q_ARG(qint32, 7));
             EXPECT_EQ(file, c->GetFileFromPicArray(7));
             // Index 31 is one past the last of the 30 pictures. The error is thrown inside the
             // invoked method and has to travel out through invokeMethod for errorNumber to see
             // it.
             EXPECT_EQ(vk::test::errorNumber([c] {
                           FilePtr none;
                           QMetaObject::invokeMethod(c, "GetFileFromPicArray", Q_RETURN_ARG(vk::FilePtr, none),
                                                     Q_ARG(qint32, Pictures + 1));
                       }),
                       AutomationError::SubscriptOutOfRange)
                 << "the error reaches the caller through the meta-object";
             return called;
         },
         [] {}},
        {"ToolTipCreate",
         [c] {
             // The first call passes all six arguments and the second passes none, which works
             // only if the meta-object also knows a form without parameters. The && makes the row
             // fail if either form cannot be called.
             return QMetaObject::invokeMethod(c, "ToolTipCreate", Q_ARG(QString, QStringLiteral("tip")),
                                              Q_ARG(QString, QStringLiteral("title")), Q_ARG(qint32, 1),
                                              Q_ARG(bool, true), Q_ARG(quint32, 0x00FFFFFFu),
                                              Q_ARG(quint32, 0u))
                 && QMetaObject::invokeMethod(c, "ToolTipCreate");
         },
         [this] { EXPECT_FALSE(state().ToolTipObject.isNull()); }},
        {"ToolTipDestroy", [c] { return QMetaObject::invokeMethod(c, "ToolTipDestroy"); },
         [this] { EXPECT_TRUE(state().ToolTipObject.isNull()); }},
    };
    QSet<QByteArray> covered;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        EXPECT_TRUE(row.call());
        row.check();
        covered.insert(row.method);
    }
    const QMetaObject& meta = ctlThumbViewA::staticMetaObject;
    // Starting at methodOffset() leaves out what QWidget and QObject declare, and the type filter
    // leaves out signals and slots. What remains are the control's own invokable methods. They are
    // matched by name, so overloads share one row.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Method) {
            EXPECT_TRUE(covered.contains(meta.method(i).name())) << meta.method(i).methodSignature().constData();
        }
}

// Each property set through setProperty, read back through property() and its getter. Values
// pass Qt's conversions on the way in (an int for a Boolean, a text for an Integer); Count and
// Pages take any value and convert it to a Long themselves.
TEST_F(HostConventions, EveryPropertyWorksThroughTheMetaObject)
{
    const ctlThumbViewA& c = control;
    PictureFolder other;
    other.addJpegs(3);
    const QString otherFolder = other.path();
    // The expected value differs from the input where a conversion is involved: the text "12"
    // becomes the integer 12, 3.5 becomes 4, -1 becomes true and 0 becomes false. MenuThumbnail
    // goes to false because the fixture has switched it on, so the write makes a visible change.
    const struct {
        const char* name;
        QVariant in;
        QVariant expected;
        std::function<QVariant()> getter;
    } rows[] = {
        {"Path", otherFolder, otherFolder, [&] { return QVariant(c.Path()); }},
        {"Value", QStringList{"a", "b"}, QStringList{"a", "b"}, [&] { return c.Value(); }},
        {"Parameter1", 7, 7, [&] { return c.Parameter1(); }},
        {"Parameter2", 2.5, 2.5, [&] { return c.Parameter2(); }},
        {"Count", QStringLiteral("12"), QVariant::fromValue<qint32>(12), [&] { return c.Count(); }},
        {"Pages", 3.5, QVariant::fromValue<qint32>(4), [&] { return c.Pages(); }},
        {"Sounds", true, true, [&] { return QVariant(c.Sounds()); }},
        {"HoverSelection", -1, true, [&] { return QVariant(c.HoverSelection()); }},
        {"TabFiles", true, true, [&] { return QVariant(c.TabFiles()); }},
        {"TabBasket", true, true, [&] { return QVariant(c.TabBasket()); }},
        {"TabBookmarks", true, true, [&] { return QVariant(c.TabBookmarks()); }},
        {"MenuThumbnail", 0, false, [&] { return QVariant(c.MenuThumbnail()); }},
        {"Zoom", true, true, [&] { return QVariant(c.Zoom()); }},
        {"TabThumbnailsCaption", QStringLiteral("T"), QStringLiteral("T"), [&] { return QVariant(c.TabThumbnailsCaption()); }},
        {"TabFilesCaption", QStringLiteral("F"), QStringLiteral("F"), [&] { return QVariant(c.TabFilesCaption()); }},
        {"TabBasketCaption", QStringLiteral("B"), QStringLiteral("B"), [&] { return QVariant(c.TabBasketCaption()); }},
        {"TabBookmarksCaption", QStringLiteral("M"), QStringLiteral("M"), [&] { return QVariant(c.TabBookmarksCaption()); }},
        {"TabHeight", QStringLiteral("450"), 450, [&] { return QVariant(int(c.TabHeight())); }},
        {"SlideShowMode", true, true, [&] { return QVariant(c.SlideShowMode()); }},
    };
    QSet<QByteArray> covered;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        covered.insert(row.name);
        // setProperty returns false for a name the class does not declare and stores a dynamic
        // property instead. Without this check, a misspelt name could still read back the value
        // just written.
        EXPECT_TRUE(control.setProperty(row.name, row.in));
        const QVariant read = control.property(row.name);
        EXPECT_EQ(read, row.expected);
        // QVariant equality lets numbers of different types compare equal, so the type is compared
        // separately.
        EXPECT_EQ(read.metaType(), row.expected.metaType());
        EXPECT_EQ(row.getter(), row.expected);
    }
    // This runs after the Count row has written 12, so it also expects that assigning Count leaves
    // the number of scanned pictures alone.
    EXPECT_EQ(state().TotalPictures, 3) << "the Path let scanned the folder it was given";

    ListView* const lists[] = {control.FilesListviewObject(), control.BasketListviewObject(),
                               control.BookmarksListviewObject()};
    const char* const listNames[] = {"FilesListviewObject", "BasketListviewObject", "BookmarksListviewObject"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(listNames[i]);
        covered.insert(listNames[i]);
        EXPECT_EQ(control.property(listNames[i]).value<QObject*>(), lists[i]) << "a host reaches it as a QObject";
        // The pointer is read again after the refused write, to show that the property still gives
        // the same list.
        EXPECT_FALSE(control.setProperty(listNames[i], QVariant::fromValue<QObject*>(nullptr))) << "read only";
        EXPECT_EQ(control.property(listNames[i]).value<ListView*>(), lists[i]);
    }

    const QMetaObject& meta = ctlThumbViewA::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        EXPECT_TRUE(covered.contains(meta.property(i).name())) << meta.property(i).name();
}

TEST_F(HostConventions, PropertyErrorsReachTheCallerOfSetProperty)
{
    // Count accepts any QVariant, so Qt passes "abc" on and the setter itself raises the type
    // error. TabHeight below has a numeric type: Qt fails to convert "tall", never calls the
    // setter and reports false without an error.
    EXPECT_EQ(vk::test::errorNumber([this] { control.setProperty("Count", QStringLiteral("abc")); }),
              AutomationError::TypeMismatch);
    EXPECT_EQ(control.Count(), QVariant::fromValue<qint32>(Pictures)) << "unchanged";
    EXPECT_EQ(vk::test::errorNumber([this] { control.setProperty("Path", folder.filePath(QStringLiteral("gone"))); }),
              AutomationError::PathNotFound);
    EXPECT_FALSE(control.setProperty("TabHeight", QStringLiteral("tall"))) << "Qt refuses what does not convert";
    EXPECT_EQ(control.TabHeight(), DefaultTabHeight);
}

TEST(HostLayout, ALayoutGivesTheDesignSizeAndNeverHidesAPart)
{
    // The window is declared after the fakes and so is destroyed first. It takes the control with
    // it, because addWidget makes the control its child, and the services outlive their user.
    FakeServices fakes;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without margins the window and the control have the same size, so the sizes below can be
    // compared directly.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* control = new ctlThumbViewA(fakes.services());
    const QSize made = control->size();
    control->InitProperties();
    layout->addWidget(control);
    window.show();
    window.resize(window.sizeHint());
    QCoreApplication::processEvents();
    EXPECT_EQ(control->size(), made) << "the size it is made with is the size it asks for";
    EXPECT_EQ(control->size(), control->sizeHint());

    window.resize(1, 1); // as small as the layout lets it be
    QCoreApplication::processEvents();
    EXPECT_EQ(control->size(), control->minimumSizeHint());
    // Only direct children are checked, because geometry() is given in the coordinates of the
    // parent and deeper widgets could not be compared with control->rect().
    for (QWidget* part : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part->isVisible()) {
            EXPECT_TRUE(control->rect().contains(part->geometry())) << part->objectName().toStdString();
        }
}

// What a grab of the control shows, at the size it has now.
QImage picture(QWidget& widget)
{
    // Pending layout and resize events are handled before the grab. The fixed format makes two
    // grabs comparable pixel by pixel.
    QCoreApplication::processEvents();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(HostConventions, AnySizeAHostGivesDrawsTheSameControl)
{
    const QSize design = control.size();
    const QImage before = picture(control);
    // A grab is measured in device pixels, so this also stops the test on a display with a scale
    // factor, where the copied rectangles below would not line up.
    ASSERT_EQ(before.size(), design);
    const QSize sizes[] = {{0, 0}, {1, 1}, {37, 23}, {design.width(), 1}, design * 2, {4000, 3000}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        control.resize(size);
        const QImage shown = picture(control);
        ASSERT_EQ(shown.size(), control.size());
        if (size.isEmpty())
            continue;
        // Only the area present in both pictures is compared. At twice the design size that is the
        // whole design; at design width and height 1 it is the top row of pixels.
        const QSize common = size.boundedTo(design);
        EXPECT_EQ(shown.copy(QRect(QPoint(), common)), before.copy(QRect(QPoint(), common)))
            << "the parts keep their places and their drawing";
        if (size.width() > design.width()) {
            EXPECT_EQ(shown.pixel(size.width() - 1, size.height() - 1), qRgb(255, 255, 255)) << "the white surface";
        }
    }
    control.resize(design);
    // After the smallest and the largest sizes the picture must match the first one exactly, so no
    // resize may leave a trace.
    EXPECT_EQ(picture(control), before);
    // The 30 pictures fill more than one page, so each cell of the first page must be visible and
    // carry a tag.
    for (int k = 1; k <= ThumbsPerPage; ++k)
        EXPECT_TRUE(cell(k)->isVisible() && !cell(k)->Tag().isEmpty()) << "cell " << k;
}

} // namespace
