// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <gtest/gtest.h>

using namespace vk;
using vk::test::EventLog;
using vk::test::FakeServices;

namespace {

// An empty bag makes ReadProperties fall back on its own defaults, such as true for Sounds and 300
// for the tab height. InitProperties leaves other values, for example false for Sounds, so the two
// ways of starting a control are not interchangeable.
TEST(Persistence, AnEmptyStoreGivesTheReadDefaults)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    MemoryPropertyBag empty;
    c.ReadProperties(empty);
    EXPECT_TRUE(c.Sounds());
    EXPECT_TRUE(c.MenuThumbnail());
    EXPECT_EQ(c.TabHeight(), 300);
    EXPECT_EQ(c.TabThumbnailsCaption(), QStringLiteral("Thumbnails"));
    EXPECT_EQ(c.TabFilesCaption(), QStringLiteral("Files"));
    EXPECT_EQ(c.TabBasketCaption(), QStringLiteral("Basket"));
    EXPECT_EQ(c.TabBookmarksCaption(), QStringLiteral("Bookmarks"));
    EXPECT_FALSE(c.HoverSelection() || c.TabFiles() || c.TabBasket() || c.TabBookmarks() || c.Zoom() || c.SlideShowMode());
    // The default is a variant that holds an empty string, which does not compare equal to an
    // invalid variant.
    EXPECT_EQ(c.Value(), QVariant(QString()));
    EXPECT_EQ(c.Path(), QString());
    EXPECT_EQ(c.behaviours().state.FirstThumb, 0) << "the page window stays zero until the first Clear";
    EXPECT_EQ(c.behaviours().state.LastThumb, 0);
    c.Clear();
    EXPECT_EQ(c.behaviours().state.LastThumb, 25);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST(Persistence, ANewInstanceSavedAtOnceWritesOnlyWhatDiffersFromTheDefaults)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    EXPECT_EQ(c.behaviours().state.FirstThumb, 1);
    EXPECT_EQ(c.behaviours().state.LastThumb, 25);
    MemoryPropertyBag store;
    c.WriteProperties(store);
    // InitProperties leaves Sounds and MenuThumbnail false and the four captions empty, while the
    // defaults used for saving are true and texts such as "Files", so these six are written.
    // TabHeight is already 300 and is left out. Comparing lists also fixes the order of the keys.
    EXPECT_EQ(store.keys(), (QStringList{"Sounds", "MenuThumbnail", "TabThumbnailsCaption", "TabFilesCaption",
                                         "TabBasketCaption", "TabBookmarksCaption"}));
    // The fallback passed here is deliberately not the expected value. If the key were missing,
    // ReadProperty would give back true, or "x" on the next line, and the check would fail.
    EXPECT_EQ(store.ReadProperty(QStringLiteral("Sounds"), true), QVariant(false));
    EXPECT_EQ(store.ReadProperty(QStringLiteral("TabFilesCaption"), QStringLiteral("x")), QVariant(QString()));

    // Read back, the stored values win over the defaults.
    ctlThumbViewA loaded{fakes.services()};
    loaded.ReadProperties(store);
    EXPECT_FALSE(loaded.Sounds());
    EXPECT_FALSE(loaded.MenuThumbnail());
    EXPECT_EQ(loaded.TabThumbnailsCaption(), QString());
}

TEST(Persistence, SettingsSurviveASaveAndALoad)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    // The values set from here on differ from the read defaults. A setting that was lost in the
    // save would come back as its default, for example 300 instead of 450, and be noticed.
    c.setValue(42);
    c.setParameter1(QStringLiteral("one"));
    c.setTabBasket(true);
    c.setZoom(true);
    c.setTabHeight(450);
    c.setSlideShowMode(true);
    c.setTabBasketCaption(QStringLiteral("Cart"));
    MemoryPropertyBag store;
    c.WriteProperties(store);
    ctlThumbViewA loaded{fakes.services()};
    loaded.ReadProperties(store);
    EXPECT_EQ(loaded.Value(), QVariant(42));
    EXPECT_EQ(loaded.Parameter1(), QVariant(QStringLiteral("one")));
    EXPECT_TRUE(loaded.TabBasket());
    EXPECT_TRUE(loaded.Zoom());
    EXPECT_EQ(loaded.TabHeight(), 450);
    EXPECT_TRUE(loaded.SlideShowMode());
    EXPECT_EQ(loaded.TabBasketCaption(), QStringLiteral("Cart"));
    // Saving the loaded instance again leaves out what equals its default.
    loaded.setTabHeight(300);
    MemoryPropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_FALSE(again.contains(QStringLiteral("TabHeight")));
}

TEST(Persistence, AStoredFolderIsReadWithoutScanning)
{
    FakeServices fakes;
    vk::test::PictureFolder folder;
    folder.addJpegs(3);
    ctlThumbViewA c{fakes.services()};
    EventLog log(c);
    MemoryPropertyBag store;
    // The path goes straight into the store because setPath would start a scan, and the point here
    // is that reading a path does not. The folder holds three pictures, yet the count stays 0 and
    // no event is logged.
    store.set(QStringLiteral("Path"), folder.path());
    c.ReadProperties(store);
    EXPECT_EQ(c.Path(), folder.path());
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(c.Count().toInt(), 0);
    EXPECT_EQ(c.Pages().toInt(), 0);
}

// The stored values are the opposite of the read defaults, so a lookup that cared about case would
// miss the keys and leave Sounds true and the caption at "Thumbnails".
TEST(Persistence, LowerCaseKeysAreRead)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    MemoryPropertyBag store;
    store.set(QStringLiteral("sounds"), false);
    store.set(QStringLiteral("menuthumbnail"), false);
    store.set(QStringLiteral("tabthumbnailscaption"), QString());
    c.ReadProperties(store);
    EXPECT_FALSE(c.Sounds());
    EXPECT_FALSE(c.MenuThumbnail());
    EXPECT_EQ(c.TabThumbnailsCaption(), QString());
}

TEST(Persistence, ReadingStopsAtTheFirstValueThatDoesNotConvert)
{
    // The two rows fail in different ways: 40000 is a number that is out of range and gives the
    // title 6, while "tall" is no number at all and gives 13.
    const struct { const char* key; QVariant value; } failures[] = {
        {"TabHeight", 40000}, {"TabHeight", QStringLiteral("tall")},
    };
    for (const auto& f : failures) {
        FakeServices fakes;
        ctlThumbViewA c{fakes.services()};
        MemoryPropertyBag store;
        // Zoom and SlideShowMode stand on either side of TabHeight in the order in which
        // ReadProperties takes the settings. If that order changes, the two checks that show where
        // reading stopped must change with it.
        store.set(QStringLiteral("Zoom"), true);
        store.set(QLatin1String(f.key), f.value);
        store.set(QStringLiteral("SlideShowMode"), true);
        c.ReadProperties(store);
        ASSERT_EQ(fakes.messageBox.calls.size(), 1);
        const auto& box = fakes.messageBox.calls[0];
        EXPECT_EQ(box.style, OKOnly | Information);
        EXPECT_EQ(box.title, QString::number(f.value.typeId() == QMetaType::QString ? 13 : 6));
        EXPECT_FALSE(box.prompt.isEmpty());
        EXPECT_TRUE(c.Zoom()) << "settings before the failure are read";
        EXPECT_EQ(c.TabHeight(), 0) << "the failing setting keeps its zero value";
        EXPECT_FALSE(c.SlideShowMode()) << "settings after it are not read";
    }
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    MemoryPropertyBag store;
    store.set(QStringLiteral("Sounds"), QStringLiteral("loud"));
    c.ReadProperties(store);
    EXPECT_EQ(fakes.messageBox.calls.size(), 1);
    // False is what the control started with, whereas the read default is true. A value that fails
    // to convert is therefore not replaced by the default.
    EXPECT_FALSE(c.Sounds());
    EXPECT_FALSE(c.MenuThumbnail()) << "not the default: reading stopped before it";
}

TEST(Persistence, WritingStopsAtTheFirstValueTheStoreCannotKeep)
{
    FakeServices fakes;
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    QObject unstorable;
    c.setValue(7);
    // A variant holding an object pointer is something the bag refuses. Value comes earlier in the
    // writing order and has already been stored when this one fails.
    c.setParameter2(QVariant::fromValue(&unstorable));
    c.setSounds(true);
    MemoryPropertyBag store;
    c.WriteProperties(store);
    ASSERT_EQ(fakes.messageBox.calls.size(), 1);
    EXPECT_EQ(fakes.messageBox.calls[0].title, QStringLiteral("330"));
    // The empty captions left by InitProperties differ from their defaults and would appear in a
    // complete save, so their absence shows that writing really ended at Parameter2.
    EXPECT_EQ(store.keys(), QStringList{"Value"}) << "what was written before the failure stays, nothing after it";
}

} // namespace
