// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Triggers the popup menu entries of the thumbnail control directly and checks what reached the
// fake shell, the control's state and its lists. In the fixture, open() passes the settings in
// through a property bag, shows the control, has it scan three pictures and makes the first one
// current; the tests then work through parts() and state(). Two tests do not call open(): one
// builds a new control for each row of settings, and the other has to add its user items before
// the control is shown.
struct Settings {
    bool zoom = false;
    bool slideShowMode = false;
    bool tabBookmarks = false;
    bool menuThumbnail = true;
};

// A shown control on three pictures, the first selected.
class ContextMenus : public ::testing::Test {
protected:
    void open(const Settings& settings = {})
    {
        folder.addJpegs(3);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("Zoom"), settings.zoom);
        bag.set(QStringLiteral("SlideShowMode"), settings.slideShowMode);
        bag.set(QStringLiteral("TabBookmarks"), settings.tabBookmarks);
        bag.set(QStringLiteral("MenuThumbnail"), settings.menuThumbnail);
        bag.set(QStringLiteral("TabFiles"), true);
        control.ReadProperties(bag);
        control.show();
        control.setPath(folder.path());
        // The picture array counts from 1 and is filled by setPath(), so this has to come after
        // it; index 1 is the file that first() names.
        state().CurrentFile = control.GetFileFromPicArray(1);
    }
    ControlState& state() { return control.behaviours().state; }
    ConstituentParts& parts() { return control.behaviours().parts; }
    QString first() const { return folder.filePath(QStringLiteral("pic0001.jpg")); }

    // Declared before control, which is built from these services: members are destroyed in
    // reverse order, so the control goes before the fakes and the folder.
    FakeServices fakes;
    PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

TEST_F(ContextMenus, TheFourMenusHoldTheirEntriesInOrderWithTheirCaptions)
{
    open();
    // Hidden entries are listed as well: open() leaves zoom off, which hides the magnifier entry,
    // yet its caption is expected here.
    const struct {
        MenuEntry* menu;
        QStringList captions;
    } menus[] = {
        {parts().mnuThumbNail,
         {"&Open", "Pre&view", "&Properties", "Refresh", "-", "&Magnifier On", "&Sounds Off", "S&lide Show", "-", "Go To ",
          "-", "Add Bookmark", "-", "User Menu"}},
        {parts().mnuThumbNailPreviewGoto,
         {"&First Page", "&Previous Page", "&Next Page", "&Last Page", "-", "Other Page..."}},
        {parts().mnuFiles, {"&Preview", "&Open", "P&roperties"}},
        {parts().mnuBasket, {"&Remove", "&Clear"}},
        {parts().mnuBookmarks, {"&Remove", "&Clear", "-", "Export to file", "Import from file"}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu->objectName().toStdString());
        QStringList captions;
        // Direct children only, so that the entries of a menu nested in another stay out of the
        // outer menu's list. They come in child order, so one comparison checks order and
        // captions.
        for (const MenuEntry* entry : m.menu->findChildren<MenuEntry*>(QString(), Qt::FindDirectChildrenOnly))
            captions << entry->Caption();
        EXPECT_EQ(captions, m.captions);
    }
}

TEST_F(ContextMenus, WhichThumbnailEntriesShowFollowsTheSettings)
{
    // One setting is on at a time, so an entry tied to the wrong setting fails in two rows.
    const struct {
        const char* name;
        Settings settings;
        bool magnifier;
        bool slideShow;
        bool bookmark;
    } cases[] = {
        {"all off", {}, false, false, false},
        {"zoom", {.zoom = true}, true, false, false},
        {"slide show", {.slideShowMode = true}, false, true, false},
        {"bookmarks", {.tabBookmarks = true}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices f;
        PictureFolder pictures;
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("Zoom"), c.settings.zoom);
        bag.set(QStringLiteral("SlideShowMode"), c.settings.slideShowMode);
        bag.set(QStringLiteral("TabBookmarks"), c.settings.tabBookmarks);
        ctlThumbViewA shown{f.services()};
        shown.ReadProperties(bag);
        shown.show();
        const ConstituentParts& p = shown.behaviours().parts;
        EXPECT_EQ(p.mnuThumbNailPreviewMagnifier->Visible(), c.magnifier);
        EXPECT_EQ(p.mnuThumbNailPreviewSlideShow->Visible(), c.slideShow);
        EXPECT_EQ(p.mnuThumbNailPreviewBookmark->Visible(), c.bookmark);
        EXPECT_TRUE(p.mnuThumbNailOpen->Visible());
        EXPECT_TRUE(p.mnuThumbNailPreviewSounds->Visible()) << "always there";
        EXPECT_FALSE(p.mnuSep2->Visible()) << "no user items";
    }
}

TEST_F(ContextMenus, OpenAndPropertiesActOnTheirMenusOwnFileAndOnNothingWithout)
{
    open();
    parts().mnuThumbNailOpen->trigger();
    parts().mnuThumbNailProperties->trigger();
    emit parts().StatusBar1->PanelDblClick(1);
    emit parts().StatusBar1->PanelDblClick(3); // no command there
    EXPECT_EQ(fakes.shell.opened, QStringList{first()});
    EXPECT_EQ(fakes.shell.properties, (QStringList{first(), first()}));

    // These entries take their file from FilesListFile, not CurrentFile, and open() leaves that
    // unset.
    parts().mnuFilesOpen->trigger();
    parts().mnuFilesProperties->trigger();
    EXPECT_EQ(fakes.shell.opened.size(), 1) << "no Files item chosen yet";
    state().FilesListFile = control.GetFileFromPicArray(3);
    parts().mnuFilesOpen->trigger();
    parts().mnuFilesProperties->trigger();
    const QString third = folder.filePath(QStringLiteral("pic0003.jpg"));
    EXPECT_EQ(fakes.shell.opened, (QStringList{first(), third}));
    EXPECT_EQ(fakes.shell.properties.last(), third);

    // FilesListFile still holds the third picture here, so this also shows that the thumbnail
    // entries do not fall back to it.
    state().CurrentFile = nullptr;
    parts().mnuThumbNailOpen->trigger();
    parts().mnuThumbNailProperties->trigger();
    EXPECT_EQ(fakes.shell.opened.size(), 2);
    // Two calls for the first picture and one for the third. A call made earlier, while no Files
    // item was chosen, would make it 4.
    EXPECT_EQ(fakes.shell.properties.size(), 3);
}

TEST_F(ContextMenus, PropertiesOfAFileDeletedAfterTheScanShowNothing)
{
    open();
    ASSERT_TRUE(QFile::remove(first()));
    parts().mnuThumbNailProperties->trigger();
    EXPECT_TRUE(fakes.shell.properties.isEmpty());
    parts().mnuThumbNailOpen->trigger();
    EXPECT_EQ(fakes.shell.opened, QStringList{first()}) << "the desktop says what it makes of a missing file";
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST_F(ContextMenus, RefreshRescansAndTheListCommandsReachTheirLists)
{
    open({.tabBookmarks = true});
    folder.addJpegs(2, QStringLiteral("more%1.jpg"));
    // Set by hand so that the refresh has something to switch off; the count below goes from 3 to
    // 5 with the two added files.
    state().MagnifierOn = true;
    parts().mnuThumbNailRefresh->trigger();
    EXPECT_EQ(control.Count().toInt(), 5);
    EXPECT_FALSE(state().MagnifierOn);

    ListItems& basket = parts().lvBasketListView->listItems();
    basket.Add(QStringLiteral("KEY1"), QStringLiteral("a"));
    basket.Add(QStringLiteral("KEY2"), QStringLiteral("b"));
    // Items count from 1, so this selects KEY1; once it is removed, KEY2 moves up to index 1.
    parts().lvBasketListView->setSelectedItem(basket.Item(1));
    parts().mnuBasketRemove->trigger();
    ASSERT_EQ(basket.Count(), 1);
    EXPECT_EQ(basket.Item(1)->Key(), QStringLiteral("KEY2"));
    parts().mnuBasketClear->trigger();
    EXPECT_EQ(basket.Count(), 0);

    parts().lvBookMarksListview->listItems().Add(QStringLiteral("KEY1"), QStringLiteral("mark"));
    parts().mnuBookmarksClear->trigger();
    EXPECT_EQ(parts().lvBookMarksListview->listItems().Count(), 0);

    // The answer has to be queued before the trigger, as the command asks for it while it runs.
    fakes.inputBox.answers.enqueue(QStringLiteral("first"));
    parts().mnuThumbNailPreviewBookmark->trigger();
    EXPECT_EQ(parts().lvBookMarksListview->listItems().Count(), 1) << "Add Bookmark bookmarks the selected cell";
}

TEST_F(ContextMenus, UserItemsGetOneEntryEachAtEveryShowingAndOnlyWithTheMenuOn)
{
    folder.addJpegs(1);
    control.InitProperties();
    control.setMenuThumbnail(true);
    control.UserMenuItems(QStringLiteral("Print"), QStringLiteral("print"));
    control.UserMenuItems(QStringLiteral("Print"), QStringLiteral("print2")); // duplicates make two entries
    control.show();
    QList<MenuEntry*>& entries = parts().mnuThumbNailUserMenuItems;
    // One entry exists even with no user items, as the last control in this test shows, so two
    // items make 3 and the nth item sits at entries[n].
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(parts().mnuSep2->Visible());
    EXPECT_FALSE(entries[0]->Visible());
    QStringList keys;
    QObject::connect(&control, &ctlThumbViewA::UserMenuItemClick,
                     [&](QString&, QString& key, FilePtr&) { keys << key; });
    entries[2]->trigger();
    EXPECT_EQ(keys, QStringList{"print2"});

    control.UserMenuItems(QStringLiteral("Mail"), QStringLiteral("mail"));
    EXPECT_EQ(entries.size(), 3) << "a new item waits for the next showing";
    // Entries are made when the control is shown, so it takes a hide and a show to pick up the new
    // item. The result is 4 and not 6: existing items get no second entry.
    control.hide();
    control.show();
    ASSERT_EQ(entries.size(), 4) << "each item has exactly one entry";
    EXPECT_EQ(entries[3]->Caption(), QStringLiteral("Mail"));

    FakeServices f;
    ctlThumbViewA off{f.services()};
    off.InitProperties();
    off.setMenuThumbnail(false);
    EXPECT_EQ(off.UserMenuItems(QStringLiteral("Print"), QStringLiteral("print"))->Count(), 1) << "still stored";
    off.show();
    // Only the entry that is there without user items: Print is stored but gets no entry while the
    // menu is off.
    EXPECT_EQ(off.behaviours().parts.mnuThumbNailUserMenuItems.size(), 1);
    EXPECT_FALSE(off.behaviours().parts.mnuSep2->Visible());
}

} // namespace
