// SPDX-License-Identifier: MIT
#include "demo/ThumbnailSettingsFile.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ThumbnailSettingsFile, KeysOfTheGroupOverrideAndMissingKeysKeepTheDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("thumbnails/sharedstore"), false);
    settings.setValue(QStringLiteral("thumbnails/decodebudgetbytes"), 1048576);
    settings.setValue(QStringLiteral("thumbnails/errorsbysignalonly"), true);
    // A key of another group is not the thumbnails' own.
    settings.setValue(QStringLiteral("ctlThumbViewA1/lookahead"), false);

    const vk::ThumbnailSettings read = readThumbnailSettings(settings);
    const vk::ThumbnailSettings defaults;
    EXPECT_FALSE(read.sharedStore);
    EXPECT_EQ(read.decodeBudgetBytes, 1048576);
    EXPECT_NE(read.errorsBySignalOnly, defaults.errorsBySignalOnly);
    EXPECT_TRUE(read.errorsBySignalOnly);
    EXPECT_EQ(read.lookAhead, defaults.lookAhead);
    EXPECT_EQ(read.memoryCacheBytes, defaults.memoryCacheBytes);
    EXPECT_EQ(read.embeddedThumbnails, defaults.embeddedThumbnails);
    EXPECT_EQ(read.sharedStoreFolder, defaults.sharedStoreFolder);
}

} // namespace
