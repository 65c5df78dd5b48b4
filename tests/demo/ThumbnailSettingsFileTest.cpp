// SPDX-License-Identifier: MIT
#include "demo/ThumbnailSettingsFile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Checks how readThumbnailSettings turns the thumbnails group of an INI file into a
// ThumbnailSettings value. The tests either set keys through QSettings or write the file's text
// themselves, then compare the fields read with fixed values or with a default-constructed object.
// Temporary folders keep the cases apart, and one test reads the demo's own settings file instead.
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
    // Comparing with a fresh object rather than with literals lets a default change without
    // breaking this test.
    const vk::ThumbnailSettings defaults;
    EXPECT_FALSE(read.sharedStore);
    EXPECT_EQ(read.decodeBudgetBytes, 1048576);
    EXPECT_EQ(read.lookAhead, defaults.lookAhead);
    EXPECT_EQ(read.memoryCacheBytes, defaults.memoryCacheBytes);
    EXPECT_EQ(read.embeddedThumbnails, defaults.embeddedThumbnails);
    EXPECT_EQ(read.sharedStoreFolder, defaults.sharedStoreFolder);
    EXPECT_EQ(read.pictureKinds, defaults.pictureKinds);
}

TEST(ThumbnailSettingsFile, PictureKindsAreNamedInAListWhateverTheCase)
{
    // The unknown name in the gif case is skipped without spoiling the known one beside it.
    const struct {
        const char* written;
        vk::PictureKinds kinds;
    } cases[] = {
        {"jpeg, PNG, raw", vk::PictureKinds(vk::PictureKind::Jpeg) | vk::PictureKind::Png | vk::PictureKind::Raw},
        {"all", vk::AllPictureKinds},
        {"webp", vk::PictureKinds(vk::PictureKind::WebP)},
        {"gif, nothing-known", vk::PictureKinds(vk::PictureKind::Gif)},
        {"", vk::PictureKinds()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // A new folder per case means no key left by an earlier case can be read.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("demo.ini"));
        {
            // The text is written raw because QSettings would put quotes round a string containing
            // commas. Unquoted, as a person would type it, "jpeg, PNG, raw" is parsed by QSettings
            // into a list of three strings. The enclosing block closes the file, and so flushes
            // it, before QSettings opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[thumbnails]\npicturekinds=") + c.written + '\n');
        }
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(readThumbnailSettings(settings).pictureKinds, c.kinds);
    }
}

TEST(ThumbnailSettingsFile, TheFullSettingsSwitchEveryPictureKindOn)
{
    // The macro has to expand to a string literal, since it is joined to the path at compile time.
    // The file is read from the source tree, so changing its picture kinds affects this test.
    QSettings settings(QStringLiteral(VUEKIT07_SOURCE_DIR "/demo/full-settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(readThumbnailSettings(settings).pictureKinds, vk::AllPictureKinds);
}

// Each option beyond the control's own behaviour is off by default and has its own key: switched on
// alone, it leaves the others off.
TEST(ThumbnailSettingsFile, EachOptionIsOffByDefaultAndReadFromItsOwnKey)
{
    using Option = bool vk::ThumbnailSettings::*;
    // Pairs each key with a pointer to its bool member, which lets the loops below read any option
    // by key. A new option needs only another row here.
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
    // The defaults are checked first: an option that is on by default would otherwise show up
    // below as a failure under every other key.
    const vk::ThumbnailSettings defaults;
    for (const auto& [key, option] : options)
        EXPECT_FALSE(defaults.*option) << key;
    for (const auto& [key, option] : options) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QSettings settings(dir.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("thumbnails/") + QLatin1String(key), true);
        const vk::ThumbnailSettings read = readThumbnailSettings(settings);
        // Nine keys against nine members make 81 checks, and true is expected only where both
        // pointers name the same member. With modernkeys set, modernKeys must be on and the other
        // eight off, so a key wired to the wrong member fails twice: once for the member left off
        // and once for the one switched on.
        for (const auto& [otherKey, other] : options)
            EXPECT_EQ(read.*other, other == option) << key << " set, " << otherKey << " read";
    }
}

} // namespace
