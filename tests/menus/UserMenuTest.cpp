// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;

namespace {

// Clicks one user menu entry three times while the collections behind it change, to show that
// caption and key are looked up at the click and that an entry whose item has gone reports
// nothing.
struct Click {
    QString caption;
    QString key;
    FilePtr file;
};

TEST(UserMenu, AnEntryReportsItsCaptionAndKeyAsTheCollectionsHoldThemAtTheClick)
{
    FakeServices fakes;
    test::PictureFolder folder;
    folder.addJpegs(3);
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    c.setMenuThumbnail(true);
    c.UserMenuItems(QStringLiteral("Print"), QStringLiteral("print"));
    c.UserMenuItems(QStringLiteral("Mail"), QStringLiteral("mail"));
    c.show();
    c.setPath(folder.path());
    ConstituentParts& p = c.behaviours().parts;
    // The first entry is there without any user items, so Print is at index 1 and Mail at index 2.
    ASSERT_EQ(p.mnuThumbNailUserMenuItems.size(), 3);
    EXPECT_EQ(p.mnuThumbNailUserMenuItems[2]->Caption(), QStringLiteral("Mail"));

    QList<Click> clicks;
    QObject::connect(&c, &ctlThumbViewA::UserMenuItemClick, [&](QString& caption, QString& key, FilePtr& file) {
        clicks.append({caption, key, file});
    });
    c.behaviours().state.CurrentFile = c.GetFileFromPicArray(2);
    p.mnuThumbNailUserMenuItems[2]->trigger();
    // The host changes its live collections after the menu was built.
    c.behaviours().state.UserMenuKeyCollection->Remove(1);
    // Remove(1) takes out "print" and leaves only "mail"; this puts "print again" second, the
    // position the entry at index 2 reads.
    c.behaviours().state.UserMenuKeyCollection->Add(QStringLiteral("print again"));
    p.mnuThumbNailUserMenuItems[2]->trigger();
    c.behaviours().state.UserMenuCollection->Remove(2);
    p.mnuThumbNailUserMenuItems[2]->trigger(); // the item is gone: nothing to report

    // Three triggers but two reports: the last came after the second caption was removed.
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0].caption, QStringLiteral("Mail"));
    EXPECT_EQ(clicks[0].key, QStringLiteral("mail"));
    ASSERT_TRUE(clicks[0].file);
    EXPECT_EQ(clicks[0].file->Name(), QStringLiteral("pic0002.jpg"));
    EXPECT_EQ(clicks[1].key, QStringLiteral("print again"));
}

} // namespace
