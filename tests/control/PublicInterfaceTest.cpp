// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/DispatchTable.h"
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/ObjectRegistry.h"
#include "platform/Services.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeServices.h"

#include <QMetaMethod>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vk;
using vk::test::EventLog;
using vk::test::FakeServices;

namespace {

TEST(PublicInterface, EachLetAnnouncesItsOwnKeyAndChangesNothingElse)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    c.show();
    // The visibility is noted first so that the TabFiles row can ask for the opposite. If the
    // setter acted at once, the tab would differ from this value at the end.
    const bool tabFilesVisible = c.behaviours().parts.tabContainer->isTabVisible(1);
    EventLog log(c);
    const struct { const char* key; std::function<void()> let; } lets[] = {
        {"Value", [&] { c.setValue(1); }},
        {"Parameter1", [&] { c.setParameter1(QStringLiteral("x")); }},
        {"Parameter2", [&] { c.setParameter2(2.5); }},
        {"Sounds", [&] { c.setSounds(true); }},
        {"HoverSelection", [&] { c.setHoverSelection(true); }},
        {"TabFiles", [&] { c.setTabFiles(!tabFilesVisible); }},
        {"TabBasket", [&] { c.setTabBasket(true); }},
        {"TabBookmarks", [&] { c.setTabBookmarks(true); }},
        {"MenuThumbnail", [&] { c.setMenuThumbnail(true); }},
        {"Zoom", [&] { c.setZoom(true); }},
        {"TabThumbnailsCaption", [&] { c.setTabThumbnailsCaption(QStringLiteral("T")); }},
        {"TabFilesCaption", [&] { c.setTabFilesCaption(QStringLiteral("F")); }},
        {"TabBasketCaption", [&] { c.setTabBasketCaption(QStringLiteral("B")); }},
        {"TabBookmarksCaption", [&] { c.setTabBookmarksCaption(QStringLiteral("M")); }},
        {"TabHeight", [&] { c.setTabHeight(-5); }},
        {"SlideShowMode", [&] { c.setSlideShowMode(true); }},
    };
    for (const auto& l : lets) {
        // The log is emptied before each call, so the comparison demands exactly one entry,
        // carrying the key of the property just set.
        log.entries.clear();
        l.let();
        EXPECT_EQ(log.entries, QStringList{QStringLiteral("PropertyChanged:") + QLatin1String(l.key)});
    }
    EXPECT_EQ(c.TabHeight(), -5) << "stored with no check";
    EXPECT_EQ(c.behaviours().parts.tabContainer->isTabVisible(1), tabFilesVisible) << "applied only at the next showing";
    // The caption was set to "T" above, but the tab keeps the empty one from InitProperties. A
    // caption, like the visibility of a tab, reaches the tab container only at a showing.
    EXPECT_EQ(c.behaviours().parts.tabContainer->tabCaption(0), QString());
}

TEST(PublicInterface, CountAndPagesConvertToLongAndAnnounceNothing)
{
    ctlThumbViewA c;
    EventLog log(c);
    // Halves go to the nearest even number, so 2.5 becomes 2 and 3.5 becomes 4. Text is parsed as
    // a number, and true converts to -1, not 1.
    const struct { QVariant in; qint32 out; } cases[] = {{QStringLiteral("12"), 12}, {2.5, 2}, {3.5, 4}, {true, -1}};
    for (const auto& k : cases) {
        c.setCount(k.in);
        EXPECT_EQ(c.Count(), QVariant::fromValue<qint32>(k.out));
        EXPECT_EQ(c.Count().typeId(), QMetaType::Int);
        c.setPages(k.in);
        EXPECT_EQ(c.Pages().toInt(), k.out);
    }
    // Text that is no number gives error 13. A number beyond the 32-bit range gives 6: 3e10 is
    // above 2147483647.
    const struct { QVariant in; int error; } bad[] = {{QStringLiteral("abc"), 13}, {3e10, 6}};
    for (const auto& b : bad) {
        EXPECT_EQ(vk::test::errorNumber([&] { c.setCount(b.in); }), b.error);
        // The -1 is what the last row of the table above, true, left in Count. A row added after
        // that one changes the value expected here.
        EXPECT_EQ(c.Count().toInt(), -1) << "the stored value is unchanged";
    }
    EXPECT_TRUE(log.entries.isEmpty());
}

TEST(PublicInterface, ListViewPropertiesGiveTheLiveLists)
{
    ctlThumbViewA c;
    // The item is added through the pointer the property returns and is then counted through the
    // control's own part, which works only when both are the same list.
    c.FilesListviewObject()->listItems().Add(QStringLiteral("KEY1"), QStringLiteral("a.jpg"));
    EXPECT_EQ(c.behaviours().parts.lvFileListView->listItems().Count(), 1) << "the host changes the list itself";
    EXPECT_EQ(c.FilesListviewObject(), c.behaviours().parts.lvFileListView);
    EXPECT_EQ(c.BasketListviewObject(), c.behaviours().parts.lvBasketListView);
    EXPECT_EQ(c.BookmarksListviewObject(), c.behaviours().parts.lvBookMarksListview);
    EXPECT_EQ(c.FilesListviewObject()->columnHeaders(),
              (QStringList{"File Name", "Created", "Modified", "Accessed", "Size", "Type", "Tag"}));
    EXPECT_EQ(c.BookmarksListviewObject()->columnHeaders(), (QStringList{"Book Mark", "Page", "Thumbnail", "Tag"}));
}

TEST(PublicInterface, AboutBoxShowsTheLibraryTitleAndReturnsEmpty)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    const QVariant result = c.ShowAboutBoxProc();
    // An invalid variant stands for the empty result, as opposed to a variant that holds an empty
    // string.
    EXPECT_FALSE(result.isValid());
    ASSERT_EQ(fakes.messageBox.calls.size(), 1);
    EXPECT_EQ(fakes.messageBox.calls[0].prompt, libraryTitle());
    EXPECT_EQ(fakes.messageBox.calls[0].title, libraryTitle());
    EXPECT_EQ(fakes.messageBox.calls[0].style, OKOnly | Information);
}

TEST(PublicInterface, UserMenuItemsReturnsTheLiveCollection)
{
    ctlThumbViewA c;
    // One call both adds an item and returns the collection of captions. The second call uses the
    // same caption with another key, so the returned pointer stays the same and the count rises to
    // 2.
    const CollectionPtr first = c.UserMenuItems(QStringLiteral("Menu1"), QStringLiteral("Key1"));
    const CollectionPtr second = c.UserMenuItems(QStringLiteral("Menu1"), QStringLiteral("Key2"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Count(), 2) << "captions may repeat";
    // The keys are kept in a collection of their own, next to the captions. Positions start at 1,
    // so item 2 is the key from the second call.
    EXPECT_EQ(c.behaviours().state.UserMenuKeyCollection->Item(2), QVariant(QStringLiteral("Key2")));
}

TEST(PublicInterface, KeysArePreviewedBeforeTheFocusedPart)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    c.show();
    TextBox* box = c.behaviours().parts.txtGoToPage;
    // Key events go to an enabled widget that has the focus, so the box is prepared before typing,
    // and it is emptied so that its text shows just what got through.
    box->setEnabled(true);
    box->setText(QString());
    box->setFocus();
    // The log is connected before the handler below, and directly connected slots run in the order
    // of connection. It therefore records the original code 49 for "1", even though the handler
    // then turns the character into "7".
    EventLog log(c);
    // The character code is passed by reference, so what the handler leaves in it is what the text
    // box receives.
    QObject::connect(&c, &ctlThumbViewA::KeyPress, [](short& keyAscii) {
        if (keyAscii == '5')
            keyAscii = 0;
        else if (keyAscii == '1')
            keyAscii = '7';
    });
    // Of the three characters, "1" is replaced by "7", "5" is cancelled and "2" passes unchanged,
    // which leaves "72".
    QTest::keyClicks(box, QStringLiteral("152"));
    EXPECT_EQ(box->Text(), QStringLiteral("72")) << "0 cancels the character, another value replaces it";
    EXPECT_EQ(log.entries.mid(0, 3), (QStringList{"KeyDown:49:0", "KeyPress:49", "KeyUp:49:0"}));
    // 53 is the code of "5". Its KeyPress is cancelled, but its KeyDown is still raised, and just
    // once, although the key could be seen by both the control and the focused box.
    EXPECT_EQ(log.count(QStringLiteral("KeyDown:53:0")), 1) << "each key is previewed once";
}

TEST(PublicInterface, MouseEventsComeOnlyFromTheControlsOwnBackground)
{
    ctlThumbViewA c;
    c.InitProperties();
    // The control is made large enough to leave bare background beyond the tab container, so that
    // the click at 990, 790 hits no child widget.
    c.resize(1000, 800);
    c.show();
    EventLog log(c);
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(990, 790)); // below and right of the tab container
    EXPECT_EQ(log.entries, (QStringList{"MouseDown:1", "MouseUp:1"}));
    log.entries.clear();
    // The strip is a child of the control. A click on it must not reach the control's own mouse
    // events, whichever button is used.
    QWidget* part = c.behaviours().parts.picThumbContainer1RightBuddy;
    QTest::mouseClick(part, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(log.entries.isEmpty()) << log.entries.join(QLatin1Char(',')).toStdString();
}

TEST(PublicInterface, DispatchMembersAndEventsExistUnderTheirNames)
{
    const QMetaObject& meta = ctlThumbViewA::staticMetaObject;
    QSet<QByteArray> methods;
    QList<QByteArray> signalNames;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        methods.insert(meta.method(i).name());
        if (meta.method(i).methodType() == QMetaMethod::Signal && meta.method(i).name() != "PropertyChanged")
            signalNames.append(meta.method(i).name());
    }
    int properties = 0;
    int lets = 0;
    QSet<QByteArray> methodNames;
    // Reading and writing a property are separate entries in the table, so a writable property is
    // met twice. Each entry is looked up under its name in the class's meta-object, which catches
    // a name that exists on one side only.
    for (const DispatchMember& m : dispatchSlots()) {
        if (m.kind == MemberKind::Method) {
            EXPECT_TRUE(methods.contains(m.name)) << m.name;
            methodNames.insert(m.name);
            continue;
        }
        const int index = meta.indexOfProperty(m.name);
        ASSERT_GE(index, 0) << m.name;
        if (m.kind == MemberKind::PropertyGet) {
            ++properties;
        } else {
            EXPECT_TRUE(meta.property(index).isWritable()) << m.name;
            ++lets;
        }
    }
    // There are three more reads than writes, because the three list properties can be read but
    // not set.
    EXPECT_EQ(properties, 22);
    EXPECT_EQ(lets, 19);
    // This counts distinct names, so entries that share a method name count once.
    EXPECT_EQ(methodNames.size(), 12);
    // The name is given in lower case on purpose: the lookup must find ShowAboutBoxProc regardless
    // of case.
    EXPECT_EQ(dispIdOf("showaboutboxproc"), -552);
    QList<QByteArray> eventNames;
    int memberId = 0;
    for (const EventMember& e : eventMembers()) {
        // Numbers start at 1 and rise by one with each entry, so a gap, a duplicate or a swapped
        // pair fails at the entry where it occurs.
        EXPECT_EQ(e.memberId, ++memberId);
        eventNames.append(e.name);
    }
    EXPECT_EQ(signalNames, eventNames) << "the signals are declared in member-number order";
}

TEST(PublicInterface, TheControlIsCreatedByItsProgrammaticIdentifier)
{
    // The unique_ptr deletes the created control when the test ends. The cast below gives null for
    // an object of another class, so it checks the type as well as the creation.
    std::unique_ptr<QObject> object(createObject(QStringLiteral("VUEKIT07.ctlThumbViewA")));
    EXPECT_NE(qobject_cast<ctlThumbViewA*>(object.get()), nullptr);
    // An unknown identifier is reported by an exception, not by a null pointer, so callers must be
    // ready to catch it.
    EXPECT_THROW(createObject(QStringLiteral("No.Such")), AutomationError);
    EXPECT_EQ(ctlThumbViewA::toolboxPicture().size(), QSize(16, 15));
}

} // namespace

namespace {

TEST(PublicInterface, EachControlUsesTheServicesItWasGiven)
{
    FakeServices first;
    FakeServices second;
    ctlThumbViewA a{first.services()};
    ctlThumbViewA b{second.services()};
    // One call on the first control and two on the second give uneven counts, so services that
    // were swapped or shared between the controls would show.
    a.ShowAboutBoxProc();
    b.ShowAboutBoxProc();
    b.ShowAboutBoxProc();
    EXPECT_EQ(first.messageBox.calls.size(), 1);
    EXPECT_EQ(second.messageBox.calls.size(), 2);
}

TEST(PublicInterface, EveryPartCanBeFoundByItsName)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    // The control is shown before the table is built, because the table copies the pointers at
    // that moment and cells and frames 1 to 25 are made at run time.
    c.show();
    const ConstituentParts& p = c.behaviours().parts;
    const struct {
        const char* name;
        const QObject* part;
    } parts[] = {
        {"tabContainer", p.tabContainer},
        {"picThumbContainer1", p.picThumbContainer1},
        {"picThumbNail(0)", p.picThumbNail[0]},
        {"picThumbNail(1)", p.picThumbNail[1]},
        {"picThumbNail(25)", p.picThumbNail[25]},
        {"picBorder(0)", p.picBorder[0]},
        {"picBorder(25)", p.picBorder[25]},
        {"Border", p.Border},
        {"picMagnifier", p.picMagnifier},
        {"picThumbContainer1RightBuddy", p.picThumbContainer1RightBuddy},
        {"cmdPageNavigator(0)", p.cmdPageNavigator[0]},
        {"cmdPageNavigator(1)", p.cmdPageNavigator[1]},
        {"txtGoToPage", p.txtGoToPage},
        {"picThumbBasket1", p.picThumbBasket1},
        {"imgBasketIcon", p.imgBasketIcon},
        {"StatusBar1", p.StatusBar1},
        {"tbThumbToolbar", p.tbThumbToolbar},
        {"ImageList1", p.ImageList1},
        {"tmrSlideShow", p.tmrSlideShow},
        {"lvFileListView", p.lvFileListView},
        {"lvPicturePreview", p.lvPicturePreview},
        {"lvBasketListView", p.lvBasketListView},
        {"lvBasketPreview", p.lvBasketPreview},
        {"ilBasketListView", p.ilBasketListView},
        {"lvBookMarksListview", p.lvBookMarksListview},
        {"lvBookmarkPreview", p.lvBookmarkPreview},
        {"mnuThumbNail", p.mnuThumbNail},
        {"mnuThumbNailPreviewGotoOtherPage", p.mnuThumbNailPreviewGotoOtherPage},
        {"mnuBookmarksImportFile", p.mnuBookmarksImportFile},
    };
    for (const auto& expected : parts) {
        SCOPED_TRACE(expected.name);
        // The search goes through the whole object tree below the control. Exactly one hit means
        // that the name is unique, which is why members of arrays carry their index in
        // parentheses.
        const QList<QObject*> found = c.findChildren<QObject*>(QLatin1String(expected.name));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.first(), expected.part);
    }
}

} // namespace
