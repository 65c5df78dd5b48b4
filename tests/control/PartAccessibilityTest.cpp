// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTabBar>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace vk {
namespace {

// Asks Qt's accessibility layer what a screen reader would be told about the control's parts. The
// tests reach the widgets through behaviours().parts, query the QAccessibleInterface of each and
// compare its role and text with a table or a fixed string. Properties are set first, by
// InitProperties or from a property bag, as the names are read from a control set up that way.
// Tabs get extra tests because their spoken name depends on the caption, with the page name as the
// fallback.
class PartAccessibility : public ::testing::Test {
public:
    ConstituentParts& parts() { return control.behaviours().parts; }

    test::FakeServices fakes;
    ctlThumbViewA control{fakes.services()};
};

// The parts a user reaches by keyboard or pointer, each with the role and name a screen reader
// announces for it.
struct PartCase {
    const char* name;
    // A function rather than a pointer, because the table is built before any control exists. It
    // is called with the parts of the control that the running test owns.
    std::function<QObject*(ConstituentParts&)> part;
    QAccessible::Role role;
    const char* spoken;
};

// GoogleTest finds this overload through the namespace of PartCase and prints the case name in
// messages instead of the raw bytes of the struct.
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PartNames : public PartAccessibility, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartNames, SayWhatThePartIsAndDoes)
{
    const PartCase& k = GetParam();
    control.InitProperties();
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(k.part(parts()));
    // The query gives null for an object without an accessible interface, so the test stops before
    // using the pointer.
    ASSERT_TRUE(part);
    EXPECT_EQ(part->role(), k.role);
    EXPECT_EQ(part->text(QAccessible::Name), QLatin1String(k.spoken));
}

// The last argument turns each name into part of the test name. GoogleTest wants these unique and
// made of letters, digits and underscores, which is why two parts may both be spoken as "Preview"
// but need different case names.
INSTANTIATE_TEST_SUITE_P(
    PartAccessibility, PartNames,
    ::testing::Values(
        PartCase{"PreviousPageButton", [](ConstituentParts& p) { return p.cmdPageNavigator[0]; },
                 QAccessible::PushButton, "Previous page"},
        PartCase{"NextPageButton", [](ConstituentParts& p) { return p.cmdPageNavigator[1]; }, QAccessible::PushButton,
                 "Next page"},
        PartCase{"GoToBox", [](ConstituentParts& p) { return p.txtGoToPage; }, QAccessible::EditableText, "Go to page"},
        PartCase{"MagnifierButton", [](ConstituentParts& p) { return p.tbThumbToolbar->button(ToolbarKey::Magnifier); },
                 QAccessible::PushButton, "Magnifier"},
        PartCase{"SoundsButton", [](ConstituentParts& p) { return p.tbThumbToolbar->button(ToolbarKey::Sounds); },
                 QAccessible::PushButton, "Sounds"},
        PartCase{"SlideShowButton", [](ConstituentParts& p) { return p.tbThumbToolbar->button(ToolbarKey::SlideShow); },
                 QAccessible::PushButton, "Slide show"},
        PartCase{"FilesList", [](ConstituentParts& p) { return p.lvFileListView->view(); }, QAccessible::Tree, "Files"},
        PartCase{"BasketList", [](ConstituentParts& p) { return p.lvBasketListView->view(); }, QAccessible::Tree,
                 "Basket"},
        PartCase{"BookmarksList", [](ConstituentParts& p) { return p.lvBookMarksListview->view(); }, QAccessible::Tree,
                 "Bookmarks"},
        PartCase{"FilePreview", [](ConstituentParts& p) { return p.lvPicturePreview; }, QAccessible::Graphic, "Preview"},
        PartCase{"BookmarkPreview", [](ConstituentParts& p) { return p.lvBookmarkPreview; }, QAccessible::Graphic,
                 "Preview"},
        PartCase{"Magnifier", [](ConstituentParts& p) { return p.picMagnifier; }, QAccessible::Graphic, "Magnifier"},
        PartCase{"ThumbnailArea", [](ConstituentParts& p) { return p.picThumbContainer1; }, QAccessible::Grouping,
                 "Thumbnails"}),
    [](const ::testing::TestParamInfo<PartCase>& info) { return std::string(info.param.name); });

TEST_F(PartAccessibility, ToolbarButtonsDescribeWhatAClickDoes)
{
    control.InitProperties();
    QAbstractButton* sounds = parts().tbThumbToolbar->button(ToolbarKey::Sounds);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(sounds);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("Click here to toggle sounds."));
}

// A tab is read by its caption; one the host left uncaptioned by the name of its page.
struct TabCase {
    const char* name;
    const char* caption;
    const char* spoken;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabNames : public PartAccessibility, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabNames, ReadTheCaptionOrThePageName)
{
    const TabCase& k = GetParam();
    MemoryPropertyBag bag;
    bag.set(QStringLiteral("TabThumbnailsCaption"), QString::fromUtf8(k.caption));
    // The Files tab is switched on but gets no caption, so it serves as a second check of the
    // fallback in both cases.
    bag.set(QStringLiteral("TabFiles"), true);
    control.ReadProperties(bag);
    control.show();

    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(parts().tabContainer->tabBar());
    ASSERT_TRUE(tabs);
    QAccessibleInterface* thumbnails = tabs->child(TabPage::Thumbnails);
    ASSERT_TRUE(thumbnails);
    EXPECT_EQ(thumbnails->role(), QAccessible::PageTab);
    EXPECT_EQ(thumbnails->text(QAccessible::Name), QString::fromUtf8(k.spoken));
    EXPECT_EQ(tabs->child(TabPage::Files)->text(QAccessible::Name), QStringLiteral("Files"));
}

// In "&Pictures" the ampersand marks the shortcut letter and is not part of the spoken name, so
// "Pictures" is expected. The empty caption must give "Thumbnails".
INSTANTIATE_TEST_SUITE_P(PartAccessibility, TabNames,
                         ::testing::Values(TabCase{"Uncaptioned", "", "Thumbnails"},
                                           TabCase{"Captioned", "&Pictures", "Pictures"}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

// The fallback name must not stick. Clearing the caption brings in the page name, "Cart" has to
// replace it, and clearing once more has to bring "Basket" back.
TEST_F(PartAccessibility, ATabCaptionedAgainAfterBeingClearedIsReadByItsNewCaption)
{
    control.InitProperties();
    TabContainer* container = parts().tabContainer;
    container->setTabCaption(TabPage::Basket, QString());
    container->setTabCaption(TabPage::Basket, QStringLiteral("Cart"));
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(container->tabBar());
    EXPECT_EQ(tabs->child(TabPage::Basket)->text(QAccessible::Name), QStringLiteral("Cart"));
    container->setTabCaption(TabPage::Basket, QString());
    EXPECT_EQ(tabs->child(TabPage::Basket)->text(QAccessible::Name), QStringLiteral("Basket"));
}

} // namespace
} // namespace vk
