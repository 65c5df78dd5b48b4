// SPDX-License-Identifier: MIT
#include "core/ThumbGrid.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/ColourValue.h"
#include "platform/PropertyBag.h"
#include "platform/Twips.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTabBar>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <gtest/gtest.h>

namespace vk {
namespace {

// Widgets are placed in whole pixels: a twips value lands within half a pixel of itself.
constexpr int HalfPixel = TwipsPerPixel / 2;

::testing::AssertionResult placedAt(const QWidget* widget, const QRect& twips)
{
    const QRect actual = twipsGeometry(widget);
    // Position and size are compared one number at a time, each with its own tolerance, because
    // rounding to whole pixels can move them independently.
    const auto near = [](int a, int b) { return std::abs(a - b) <= HalfPixel; };
    if (near(actual.x(), twips.x()) && near(actual.y(), twips.y()) && near(actual.width(), twips.width())
        && near(actual.height(), twips.height()))
        return ::testing::AssertionSuccess();
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    return ::testing::AssertionFailure() << widget->objectName().toStdString() << " is at " << text(actual)
                                         << ", expected " << text(twips);
}

::testing::AssertionResult placedAtPoint(const QWidget* widget, int left, int top)
{
    // Only the top left corner is compared, for a part whose size the caller does not want to fix,
    // such as the toolbar.
    const QRect actual = twipsGeometry(widget);
    if (std::abs(actual.x() - left) <= HalfPixel && std::abs(actual.y() - top) <= HalfPixel)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << actual.x() << ", " << actual.y() << ", expected " << left << ", "
                                         << top;
}

// Whether the whole drawing of the cell is its background colour, i.e. nothing is painted.
bool blank(const PictureBox* cell)
{
    const QImage& surface = cell->surface();
    // The cell's colour value is resolved through its palette first, because the drawing holds
    // final colours. The result is fully opaque, so a pixel with any transparency also counts as
    // painted.
    const QRgb back = colourFromValue(cell->BackColor(), cell->palette()).rgb();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.pixel(x, y) != back)
                return false;
    // A null image has no pixels, so the loops would find nothing wrong with it. It counts as not
    // blank, and a cell without a drawing surface fails the check.
    return !surface.isNull();
}

// Whether the picture has the pixels of the library's bitmap resource.
bool showsBitmap(const QPixmap& picture, int id)
{
    const QImage resource(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(id));
    // The missing resource is ruled out first, since two null images would compare equal. Both
    // sides are then brought to one pixel format, so that a difference in storage format alone
    // does not matter.
    return !resource.isNull()
        && picture.toImage().convertToFormat(QImage::Format_ARGB32) == resource.convertToFormat(QImage::Format_ARGB32);
}

// The icon shows the whole bitmap, fitted with its proportions into the part of the icon that
// the basket strip leaves visible.
bool showsWholeBitmapInStrip(const ConstituentParts& p, int id)
{
    const QImage resource(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(id));
    const QPixmap shown = p.imgBasketIcon->pixmap();
    // The icon may reach beyond the strip, so its rectangle is cut to the strip's area. What
    // remains is the space the picture has to fit.
    const QSize visible = p.imgBasketIcon->geometry().intersected(p.picThumbBasket1->rect()).size();
    // The pixels are compared exactly, so the scaling here has to use the same aspect and
    // smoothing modes as the control. A change of mode there needs the same change here.
    const QImage expected = QPixmap::fromImage(resource).scaled(visible, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    // Besides the pixel comparison, the picture must lie within the visible part and be square to
    // within one pixel. A result that was cut off or stretched fails these checks even before the
    // pixels are compared.
    return !resource.isNull() && shown.width() <= visible.width() && shown.height() <= visible.height()
        && qAbs(shown.width() - shown.height()) <= 1
        && shown.toImage().convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

QStringList visibleUserEntries(const ConstituentParts& p)
{
    QStringList captions;
    // Counting starts at 1 because entry 0 is the template, which stays in the array and is never
    // shown.
    for (int i = 1; i < p.mnuThumbNailUserMenuItems.size(); ++i)
        if (p.mnuThumbNailUserMenuItems[i]->Visible())
            captions << p.mnuThumbNailUserMenuItems[i]->Caption();
    return captions;
}

// How many widgets of the kind the thumbnail area holds besides the design-time ones, whatever
// the arrays say: a second showing must not make more.
template <class Part> int runTimeChildren(const QWidget* area, std::initializer_list<const QWidget*> designParts)
{
    int n = 0;
    // Looking only at direct children keeps widgets nested deeper in the area out of the count.
    // The caller names the design-time widgets of that kind, for example the template cell and the
    // magnifier, and what is left was made at run time.
    for (const Part* child : area->findChildren<Part*>(Qt::FindDirectChildrenOnly))
        n += std::find(designParts.begin(), designParts.end(), child) == designParts.end() ? 1 : 0;
    return n;
}

TEST(StartupLayoutGrid, CellsAndFramesFormTheFiveByFiveGrid)
{
    test::FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    c.show();
    const ConstituentParts& p = c.behaviours().parts;

    // Columns are 2100 twips apart and rows 1900, so the last ones start at 120 + 4 * 2100 = 8520
    // and 100 + 4 * 1900 = 7700. With cells of 2000 by 1800 this leaves gaps of 100 both ways.
    const int lefts[CellsPerRow] = {120, 2220, 4320, 6420, 8520};
    const int tops[CellsPerRow] = {100, 2000, 3900, 5800, 7700};
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        SCOPED_TRACE(::testing::Message() << "cell " << i);
        const PictureBox* cell = p.picThumbNail[size_t(i)];
        const Shape* frame = p.picBorder[size_t(i)];
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(frame, nullptr);
        // Cells are numbered from 1, row by row, hence the i - 1. Cell 7 gives 6 % 5 = 1 and 6 / 5
        // = 1, the second column of the second row, at 2220, 2000.
        const int left = lefts[(i - 1) % CellsPerRow];
        const int top = tops[(i - 1) / CellsPerRow];
        EXPECT_EQ(cell->parentWidget(), p.picThumbContainer1);
        EXPECT_TRUE(placedAt(cell, {left, top, 2000, 1800}));
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->BackColor(), p.picThumbNail[0]->BackColor());
        EXPECT_EQ(frame->parentWidget(), p.picThumbContainer1);
        // Each frame reaches 50 twips out around its cell.
        EXPECT_TRUE(placedAt(frame, {left - 50, top - 50, 2100, 1900}));
        EXPECT_FALSE(frame->isVisible());
        EXPECT_EQ(frame->BorderColor(), p.picBorder[0]->BorderColor());
        EXPECT_EQ(frame->FillColor(), p.picBorder[0]->FillColor());
    }
    // The templates never show.
    EXPECT_FALSE(p.picThumbNail[0]->isVisible());
    EXPECT_FALSE(p.picBorder[0]->isVisible());
    // Cell 25 ends at 10520, 9500, inside the area.
    const QRect last = twipsGeometry(p.picThumbNail[ThumbsPerPage]);
    // QRect::right() and bottom() name the last unit inside the rectangle, so 1 is added to get
    // the edge itself. Here that is 8520 + 2000 = 10520 and, for the bottom, 7700 + 1800 = 9500.
    EXPECT_NEAR(last.right() + 1, 10520, HalfPixel);
    EXPECT_NEAR(last.bottom() + 1, 9500, HalfPixel);
    EXPECT_LE(last.right() + 1, p.picThumbContainer1->Width());
    EXPECT_LE(last.bottom() + 1, p.picThumbContainer1->Height());
}

TEST(StartupLayoutGrid, PartsAroundTheGridArePlaced)
{
    test::FakeServices fakes;
    vk::MemoryPropertyBag bag;
    // The basket strip appears only with this setting, and its place is among those checked below.
    bag.set(QStringLiteral("TabBasket"), true);
    ctlThumbViewA c{fakes.services()};
    c.ReadProperties(bag);
    c.show();
    const ConstituentParts& p = c.behaviours().parts;

    EXPECT_TRUE(placedAt(p.tabContainer, {0, 0, 12100, 10400}));
    EXPECT_TRUE(placedAt(p.picThumbContainer1, {75, 350, 10700, 9600}));
    // The strips join without a gap: this one starts at 10800 and is 615 wide, so it ends at
    // 11415, where the basket strip begins. That one ends at 12030, still inside the container's
    // 12100.
    EXPECT_TRUE(placedAt(p.picThumbContainer1RightBuddy, {10800, 350, 615, 9600}));
    EXPECT_TRUE(placedAt(p.StatusBar1, {75, 9900, 10700, 375}));
    EXPECT_TRUE(placedAtPoint(p.tbThumbToolbar, 10800, 9950));
    EXPECT_TRUE(placedAt(p.picThumbBasket1, {11415, 350, 615, 9600}));
    // The navigator keeps its design places inside its strip.
    EXPECT_TRUE(placedAt(p.cmdPageNavigator[0], {120, 3240, 375, 375}));
    EXPECT_TRUE(placedAt(p.txtGoToPage, {120, 3840, 375, 375}));
    EXPECT_TRUE(placedAt(p.cmdPageNavigator[1], {120, 4320, 375, 375}));
    EXPECT_TRUE(showsBitmap(p.cmdPageNavigator[0]->picture(), 101));
    EXPECT_TRUE(showsBitmap(p.cmdPageNavigator[1]->picture(), 102));
}

// What the settings make visible, for one way of starting an instance.
struct SettingsCase {
    // The name becomes the last part of the test's name, so it must be unique among the cases and
    // made of letters, digits and underscores.
    const char* name;
    bool newInstance;                    // InitProperties instead of reading a store
    QList<QPair<QString, QVariant>> stored; // what the store holds; read defaults otherwise
    int userItems;                       // added by the host before the first showing
    // In tab order: thumbnails, files, basket, bookmarks. The first is true in each case.
    bool tabs[4];
    QString tab0Caption;
    // A height of 0 is a valid setting and hides the tab bar altogether.
    double tabHeight;
    bool basketStrip;
    bool magnifier;  // toolbar button 1 and its menu entry
    bool sounds;     // toolbar button 2
    bool slideShow;  // toolbar button 3 and its menu entry
    bool addBookmark;
    // The captions expected in the menu, in the order they were added. When the list is empty, the
    // separator before the user entries must be hidden too.
    QStringList userEntries;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as SettingsCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class StartupLayoutSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(StartupLayoutSettings, SettingsDecideTabsMenuEntriesAndButtons)
{
    const SettingsCase& k = GetParam();
    test::FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    // A new instance never reads a store, so a case that sets newInstance has no use for stored
    // values.
    if (k.newInstance) {
        c.InitProperties();
    } else {
        vk::MemoryPropertyBag bag;
        for (const auto& [key, value] : k.stored)
            bag.set(key, value);
        c.ReadProperties(bag);
    }
    // The items are added before the control is shown, because a showing is when they become menu
    // entries.
    for (int i = 1; i <= k.userItems; ++i)
        c.UserMenuItems(QStringLiteral("Item %1").arg(i), QStringLiteral("key%1").arg(i));
    c.show();
    const ConstituentParts& p = c.behaviours().parts;

    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(p.tabContainer->isTabVisible(tab), k.tabs[tab]) << "tab " << tab;
    EXPECT_EQ(p.tabContainer->tabCaption(0), k.tab0Caption);
    EXPECT_EQ(p.tabContainer->Tab(), 0);
    EXPECT_EQ(p.tabContainer->tabHeight(), k.tabHeight);
    // The bar follows the height alone, so a case with a height of 0 must find it hidden even
    // though tab 0 is still the current one.
    EXPECT_EQ(p.tabContainer->tabBar()->isVisible(), k.tabHeight > 0);
    EXPECT_EQ(p.picThumbBasket1->isVisible(), k.basketStrip);
    if (k.basketStrip) {
        // The picture is checked only when the strip is shown, as its expected size depends on the
        // part of the icon that the strip leaves visible.
        EXPECT_TRUE(showsWholeBitmapInStrip(p, 103));
    }
    EXPECT_EQ(p.tbThumbToolbar->isButtonVisible(QStringLiteral("magnifier")), k.magnifier);
    EXPECT_EQ(p.mnuThumbNailPreviewMagnifier->Visible(), k.magnifier);
    EXPECT_EQ(p.tbThumbToolbar->isButtonVisible(QStringLiteral("sounds")), k.sounds);
    EXPECT_EQ(p.tbThumbToolbar->isButtonVisible(QStringLiteral("slideshow")), k.slideShow);
    EXPECT_EQ(p.mnuThumbNailPreviewSlideShow->Visible(), k.slideShow);
    EXPECT_EQ(p.mnuThumbNailPreviewBookmark->Visible(), k.addBookmark);
    // The separator depends on the visible entries, not on the items the host added. In the
    // NewInstance case two items exist, but with MenuThumbnail off neither they nor the separator
    // are shown.
    EXPECT_EQ(p.mnuSep2->Visible(), !k.userEntries.isEmpty());
    EXPECT_EQ(visibleUserEntries(p), k.userEntries);
    EXPECT_FALSE(p.mnuThumbNailUserMenuItems[0]->Visible());

    // Whatever the settings, start-up shows an empty, disabled page and changes nothing else.
    EXPECT_TRUE(p.picThumbContainer1->isVisible());
    EXPECT_FALSE(p.picThumbContainer1->isEnabled());
    EXPECT_TRUE(p.picThumbContainer1RightBuddy->isVisible());
    EXPECT_TRUE(p.StatusBar1->isVisible());
    EXPECT_FALSE(p.lvFileListView->isVisible());
    EXPECT_EQ(p.mnuThumbNailPreviewMagnifier->Caption(), QStringLiteral("&Magnifier On"));
    EXPECT_EQ(p.mnuThumbNailPreviewSounds->Caption(), QStringLiteral("&Sounds Off"));
    EXPECT_FALSE(p.tmrSlideShow->isActive());
    // Pages are numbered from 1, so 0 means that none has been selected yet. The cells below must
    // accordingly have no tag and no drawing.
    EXPECT_EQ(c.behaviours().state.CurrentPage, 0);
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        EXPECT_TRUE(p.picThumbNail[size_t(i)]->Tag().isEmpty()) << "cell " << i;
        EXPECT_TRUE(blank(p.picThumbNail[size_t(i)])) << "cell " << i;
    }
}

// These must match the captions the test builds for a userItems of 2.
const QStringList TwoItems = {QStringLiteral("Item 1"), QStringLiteral("Item 2")};

// The values in a row are positional and follow the field order of SettingsCase, so a field added
// in the middle shifts each row. Apart from the defaults, a row usually turns on one setting or a
// related pair, which makes a failure point to its cause. The function at the end names each test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    StartupLayout, StartupLayoutSettings,
    ::testing::Values(
        // Read defaults: Sounds and MenuThumbnail on, every optional tab and entry off.
        SettingsCase {"ReadDefaults", false, {}, 0, {true, false, false, false}, QStringLiteral("Thumbnails"), 300,
                      false, false, true, false, false, {}},
        SettingsCase {"ReadDefaultsWithUserItems", false, {}, 2, {true, false, false, false},
                      QStringLiteral("Thumbnails"), 300, false, false, true, false, false, TwoItems},
        // A new instance has no stored settings at all: no sounds, no user entries, no caption.
        SettingsCase {"NewInstance", true, {}, 2, {true, false, false, false}, QString(), 300, false, false, false,
                      false, false, {}},
        SettingsCase {"TabBasket", false, {{QStringLiteral("TabBasket"), true}}, 0, {true, false, true, false},
                      QStringLiteral("Thumbnails"), 300, true, false, true, false, false, {}},
        SettingsCase {"FilesAndBookmarksTabs",
                      false,
                      {{QStringLiteral("TabFiles"), true}, {QStringLiteral("TabBookmarks"), true}},
                      0,
                      {true, true, false, true},
                      QStringLiteral("Thumbnails"),
                      300,
                      false,
                      false,
                      true,
                      false,
                      true,
                      {}},
        SettingsCase {"Zoom", false, {{QStringLiteral("Zoom"), true}}, 0, {true, false, false, false},
                      QStringLiteral("Thumbnails"), 300, false, true, true, false, false, {}},
        SettingsCase {"SlideShowMode", false, {{QStringLiteral("SlideShowMode"), true}}, 0,
                      {true, false, false, false}, QStringLiteral("Thumbnails"), 300, false, false, true, true, false,
                      {}},
        // Stored values are used as they are: no strip height, an empty caption, no sounds.
        SettingsCase {"ZeroTabHeightEmptyCaption",
                      false,
                      {{QStringLiteral("TabHeight"), QVariant::fromValue<qint16>(0)},
                       {QStringLiteral("TabThumbnailsCaption"), QString()},
                       {QStringLiteral("Sounds"), false}},
                      0,
                      {true, false, false, false},
                      QString(),
                      0,
                      false,
                      false,
                      false,
                      false,
                      false,
                      {}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

TEST(StartupLayoutShowing, SecondShowingReusesPartsAndAppliesCurrentSettings)
{
    test::FakeServices fakes;
    vk::MemoryPropertyBag bag;
    bag.set(QStringLiteral("TabFiles"), true);
    ctlThumbViewA c{fakes.services()};
    c.ReadProperties(bag); // MenuThumbnail is on by default
    c.UserMenuItems(QStringLiteral("Alpha"), QStringLiteral("a"));
    c.UserMenuItems(QStringLiteral("Beta"), QStringLiteral("b"));
    c.show();
    ConstituentParts& p = c.behaviours().parts;
    // The pointers are kept to be compared after the second showing. Equal pointers mean that the
    // widgets were reused and not replaced.
    const auto firstCell = p.picThumbNail[1];
    const auto firstFrame = p.picBorder[1];
    ASSERT_EQ(visibleUserEntries(p), (QStringList {QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    // The user entries follow "Add Bookmark" and its separator, in the order they were added.
    const QList<MenuEntry*> top = p.mnuThumbNail->entries();
    // The separator serves as the anchor for the positions that follow. The menu's list contains
    // hidden entries too, so the template and the bookmark entry take up places even while they
    // are not shown.
    const qsizetype sep = top.indexOf(p.mnuSep2);
    ASSERT_EQ(top.indexOf(p.mnuThumbNailPreviewBookmark), sep - 1);
    // The highest position read below is sep + 3, so the list needs at least sep + 4 entries. The
    // assertion ends the test before an index could run past the end.
    ASSERT_GE(top.size(), sep + 4);
    EXPECT_EQ(top[sep + 1], p.mnuThumbNailUserMenuItems[0]);
    EXPECT_EQ(top[sep + 2]->Caption(), QStringLiteral("Alpha"));
    EXPECT_EQ(top[sep + 3]->Caption(), QStringLiteral("Beta"));

    // An item added after start-up waits for the next showing.
    c.UserMenuItems(QStringLiteral("Gamma"), QStringLiteral("g"));
    EXPECT_EQ(visibleUserEntries(p).size(), 2);

    // Leave the control on the Files tab with other settings, then show it again.
    p.tabContainer->setTab(1);
    // Selecting the Files tab has hidden the thumbnail area. This must hold here, or the later
    // check that the area is visible again would prove nothing.
    ASSERT_FALSE(p.picThumbContainer1->isVisible());
    // Calling show() on a visible widget does nothing, so the control is hidden first to get a
    // real second showing.
    c.hide();
    c.setZoom(true);
    c.setSounds(false);
    c.show();

    // The widgets are counted in the area itself and not in the arrays. Cells made again would
    // give 50 here, even if the arrays held just the newest 25.
    EXPECT_EQ(runTimeChildren<PictureBox>(p.picThumbContainer1, {p.picThumbNail[0], p.picMagnifier}), ThumbsPerPage);
    EXPECT_EQ(runTimeChildren<Shape>(p.picThumbContainer1, {p.picBorder[0], p.Border}), ThumbsPerPage);
    EXPECT_EQ(p.picThumbNail[1], firstCell);
    EXPECT_EQ(p.picBorder[1], firstFrame);
    // One template and three user items. An entry is added for Gamma, while those for Alpha and
    // Beta are kept.
    EXPECT_EQ(p.mnuThumbNailUserMenuItems.size(), 1 + 3);
    EXPECT_EQ(visibleUserEntries(p),
              (QStringList {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    // The array may have the right size while stale entries remain in the menu, so the menu is
    // counted as well. The template carries the same object name and is included in the 1 + 3.
    int userEntriesInMenu = 0;
    for (const MenuEntry* entry : p.mnuThumbNail->entries())
        userEntriesInMenu += entry->objectName() == QLatin1String("mnuThumbNailUserMenuItems") ? 1 : 0;
    EXPECT_EQ(userEntriesInMenu, 1 + 3);
    for (int i = 1; i <= ThumbsPerPage; ++i)
        EXPECT_TRUE(p.picThumbNail[size_t(i)]->isVisible()) << "cell " << i;

    // The settings as they are now, and tab 0 with its own parts.
    EXPECT_TRUE(p.tbThumbToolbar->isButtonVisible(QStringLiteral("magnifier")));
    EXPECT_TRUE(p.mnuThumbNailPreviewMagnifier->Visible());
    EXPECT_FALSE(p.tbThumbToolbar->isButtonVisible(QStringLiteral("sounds")));
    // A showing goes back to the first tab, whichever one was selected when the control was
    // hidden.
    EXPECT_EQ(p.tabContainer->Tab(), 0);
    EXPECT_TRUE(p.picThumbContainer1->isVisible());
    EXPECT_FALSE(p.lvFileListView->isVisible());
}

TEST(StartupLayoutShowing, ScanBeforeFirstShowingPaintsNothing)
{
    test::FakeServices fakes;
    test::PictureFolder folder;
    folder.addJpegs(3);
    ctlThumbViewA c{fakes.services()};
    vk::MemoryPropertyBag bag;
    c.ReadProperties(bag);
    // Setting the path scans at once, before the control has ever been shown. The scan counts the
    // pictures, selects page 1 and fills the file list without needing a visible control.
    c.setPath(folder.path());
    const ControlState& s = c.behaviours().state;
    ASSERT_EQ(s.TotalPictures, 3);
    ASSERT_EQ(s.CurrentPage, 1);
    EXPECT_EQ(c.FilesListviewObject()->listItems().Count(), 3);

    c.show();
    ConstituentParts& p = c.behaviours().parts;
    // The showing makes the cells but does not fill them, although page 1 is already the current
    // page. Empty tags and tooltips as well as blank drawings show that no part of the page
    // display has run.
    for (int i = 1; i <= ThumbsPerPage; ++i) {
        ASSERT_NE(p.picThumbNail[size_t(i)], nullptr);
        EXPECT_TRUE(p.picThumbNail[size_t(i)]->Tag().isEmpty()) << "cell " << i;
        EXPECT_TRUE(p.picThumbNail[size_t(i)]->ToolTipText().isEmpty()) << "cell " << i;
        EXPECT_TRUE(blank(p.picThumbNail[size_t(i)])) << "cell " << i;
    }

    // The next page selection paints what the scan found.
    p.cmdPageNavigator[0]->click();
    // The tag holds the picture's number as text and the tooltip its file name, so cell 3 belongs
    // to the third picture. With three pictures in the folder, cell 4 is the first that must stay
    // blank.
    EXPECT_EQ(p.picThumbNail[1]->Tag(), QStringLiteral("1"));
    EXPECT_EQ(p.picThumbNail[3]->ToolTipText(), QStringLiteral("pic0003.jpg"));
    EXPECT_FALSE(blank(p.picThumbNail[3]));
    EXPECT_TRUE(blank(p.picThumbNail[4]));
}

} // namespace
} // namespace vk
