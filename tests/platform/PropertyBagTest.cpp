// SPDX-License-Identifier: MIT
#include "platform/AutomationError.h"
#include "platform/PropertyBag.h"
#include "tests/support/ErrorNumber.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vk;

namespace {

// Checks which values a property bag keeps, which it drops and which it refuses, first in memory
// and then in an INI file through QSettings. Each test builds its own bag, writes through set or
// WriteProperty, and judges the outcome through ReadProperty, contains, size or the settings
// themselves. Reads and writes both take a default, so the tests choose defaults that tell a
// stored value from a fallback.
TEST(PropertyBag, KeysMatchWhateverTheirCase)
{
    MemoryPropertyBag bag;
    bag.set(QStringLiteral("sounds"), false);
    // The default is the opposite of the stored value, so false can only come from a match.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Sounds"), true), QVariant(false));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Zoom"), true), QVariant(true));
    bag.WriteProperty(QStringLiteral("SOUNDS"), true, false);
    EXPECT_EQ(bag.size(), 1);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("sounds"), false), QVariant(true));
}

TEST(PropertyBag, ValuesEqualToTheirDefaultAreNotStored)
{
    // Equality is by value, not by type: a qint16 300 equals the int default 300 and is dropped. A
    // null variant counts as equal to an empty string, yet 0 does not.
    const struct { QVariant value; QVariant defaultValue; bool stored; } cases[] = {
        {QVariant(), QString(), false},          {QString(), QString(), false},
        {QString(), QStringLiteral("Files"), true}, {false, true, true},
        {true, true, false},                     {QVariant::fromValue<qint16>(300), 300, false},
        {QVariant::fromValue<qint16>(301), 300, true}, {0, QString(), true},
    };
    for (const auto& c : cases) {
        MemoryPropertyBag bag;
        bag.WriteProperty(QStringLiteral("Key"), c.value, c.defaultValue);
        EXPECT_EQ(bag.contains(QStringLiteral("Key")), c.stored) << c.value.toString().toStdString();
    }
    MemoryPropertyBag bag;
    bag.WriteProperty(QStringLiteral("Key"), 5, 0);
    bag.WriteProperty(QStringLiteral("key"), 0, 0);
    EXPECT_FALSE(bag.contains(QStringLiteral("Key"))) << "a default written later removes the stored value";
}

TEST(PropertyBag, ObjectsCannotBeKept)
{
    MemoryPropertyBag bag;
    QObject object;
    EXPECT_EQ(vk::test::errorNumber([&] { bag.WriteProperty(QStringLiteral("Value"), QVariant::fromValue(&object), QString()); }),
              AutomationError::IllegalParameter);
}

TEST(PropertyBag, SettingsFileKeepsValuesAcrossInstances)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("host.ini"));
    {
        // The scope destroys the bag before the settings it refers to, and QSettings writes
        // pending changes out when destroyed, so the second instance reads the file.
        QSettings settings(file, QSettings::IniFormat);
        SettingsPropertyBag bag(settings, QStringLiteral("control1"));
        bag.WriteProperty(QStringLiteral("TabHeight"), 450, 300);
        bag.WriteProperty(QStringLiteral("Sounds"), false, true);
        bag.WriteProperty(QStringLiteral("Zoom"), false, false);
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("control1"));
    // Only TabHeight and Sounds reach the file, since Zoom was written with its default.
    EXPECT_EQ(settings.childKeys().size(), 2);
    settings.endGroup();
    SettingsPropertyBag bag(settings, QStringLiteral("control1"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("tabheight"), 300).toInt(), 450);
    // Nothing was stored for Zoom, so the default of this read wins over the false written
    // earlier.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("zoom"), true), QVariant(true));
}

} // namespace
