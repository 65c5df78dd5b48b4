// SPDX-License-Identifier: MIT
#include "demo/ThumbnailSettingsFile.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ThumbnailSettingsFile, KeysOfTheGroupOverrideAndMissingKeysKeepTheDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("thumbnails/sharedstore"), false);
    settings.setValue(QStringLiteral("thumbnails/decodebudgetbytes"), 1048576);
    // A key of another group is not the thumbnails' own.
    settings.setValue(QStringLiteral("ctlThumbViewA1/lookahead"), false);

    const vk::ThumbnailSettings read = readThumbnailSettings(settings);
    const vk::ThumbnailSettings defaults;
    EXPECT_FALSE(read.sharedStore);
    EXPECT_EQ(read.decodeBudgetBytes, 1048576);
    EXPECT_EQ(read.lookAhead, defaults.lookAhead);
    EXPECT_EQ(read.memoryCacheBytes, defaults.memoryCacheBytes);
    EXPECT_EQ(read.embeddedThumbnails, defaults.embeddedThumbnails);
    EXPECT_EQ(read.sharedStoreFolder, defaults.sharedStoreFolder);
}

// Each option beyond the control's own behaviour is off by default and has its own key: switched on
// alone, it leaves the others off.
TEST(ThumbnailSettingsFile, EachOptionIsOffByDefaultAndReadFromItsOwnKey)
{
    using Option = bool vk::ThumbnailSettings::*;
    const std::pair<const char*, Option> options[] = {
        {"keepaspectratio", &vk::ThumbnailSettings::keepAspectRatio},
        {"namesunderpictures", &vk::ThumbnailSettings::namesUnderPictures},
        {"modernkeys", &vk::ThumbnailSettings::modernKeys},
        {"scalinglayout", &vk::ThumbnailSettings::scalingLayout},
        {"listssortbyvalue", &vk::ThumbnailSettings::listsSortByValue},
        {"fileslistunsortedonnewfolder", &vk::ThumbnailSettings::filesListUnsortedOnNewFolder},
        {"shellfailuremessages", &vk::ThumbnailSettings::shellFailureMessages},
        {"viewerwalkscatalogue", &vk::ThumbnailSettings::viewerWalksCatalogue},
        {"errorsbysignalonly", &vk::ThumbnailSettings::errorsBySignalOnly},
    };
    const vk::ThumbnailSettings defaults;
    for (const auto& [key, option] : options)
        EXPECT_FALSE(defaults.*option) << key;
    for (const auto& [key, option] : options) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QSettings settings(dir.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("thumbnails/") + QLatin1String(key), true);
        const vk::ThumbnailSettings read = readThumbnailSettings(settings);
        for (const auto& [otherKey, other] : options)
            EXPECT_EQ(read.*other, other == option) << key << " set, " << otherKey << " read";
    }
}

} // namespace
