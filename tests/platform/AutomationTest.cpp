// SPDX-License-Identifier: MIT
#include "platform/Automation.h"
#include "platform/AutomationError.h"
#include "platform/ObjectRegistry.h"
#include "tests/support/ErrorNumber.h"

#include <gtest/gtest.h>

using namespace vk;
using vk::test::errorNumber;

namespace {

// Pins the number, boolean and text conversions, and the error for a class that cannot be created,
// against tables of input and expected result. The strict conversions, toLong, toInteger and
// toBoolean, raise a numbered error on text they cannot read or values out of range. Val is the
// lenient one: it takes the number a text starts with and gives 0 when there is none.
TEST(Automation, LongConversionRoundsHalvesToEvenAndChecksRange)
{
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 2.6 is no tie and gives
    // 3. True converts to -1, not 1.
    const struct { QVariant in; qint32 out; } cases[] = {
        {QStringLiteral("12"), 12}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {QStringLiteral(" 7 "), 7},
        {true, -1}, {false, 0}, {QVariant(), 0}, {QStringLiteral("&HFF"), 255}, {QStringLiteral("1e3"), 1000},
        {2147483647.4, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toLong(c.in), c.out) << c.in.toString().toStdString();
}

TEST(Automation, ConversionErrors)
{
    EXPECT_EQ(errorNumber([] { toLong(QStringLiteral("abc")); }), AutomationError::TypeMismatch);
    // Empty text is an error, although an empty QVariant converts to 0 above.
    EXPECT_EQ(errorNumber([] { toLong(QStringLiteral("")); }), AutomationError::TypeMismatch);
    EXPECT_EQ(errorNumber([] { toLong(3e10); }), AutomationError::Overflow);
    // A tie whose even neighbour is 2147483648, one past the 32-bit maximum; 2147483647.4 above
    // rounds down and still fits.
    EXPECT_EQ(errorNumber([] { toLong(2147483647.5); }), AutomationError::Overflow);
    EXPECT_EQ(errorNumber([] { toInteger(40000); }), AutomationError::Overflow);
    EXPECT_EQ(errorNumber([] { toInteger(QStringLiteral("40000")); }), AutomationError::Overflow);
    EXPECT_EQ(errorNumber([] { toBoolean(QStringLiteral("yes")); }), AutomationError::TypeMismatch);
    EXPECT_EQ(toInteger(-32768), -32768);
}

TEST(Automation, BooleanConversion)
{
    EXPECT_TRUE(toBoolean(5));
    EXPECT_TRUE(toBoolean(QStringLiteral("True")));
    EXPECT_TRUE(toBoolean(QStringLiteral("true")));
    EXPECT_FALSE(toBoolean(QStringLiteral("False")));
    EXPECT_FALSE(toBoolean(0));
    // Numeric text counts by its value, so "-1" is true, whereas "yes" above is neither a number
    // nor a boolean word.
    EXPECT_TRUE(toBoolean(QStringLiteral("-1")));
}

TEST(Automation, ValReadsTheLeadingNumber)
{
    // Blanks are skipped even between digits, so "1 2 3" is 123, and reading stops at the first
    // character that cannot continue the number, such as the second point in "12.3.4". Four hex
    // digits are taken as a signed 16-bit value, which makes &HFFFF -1.
    const struct { const char* text; double value; } cases[] = {
        {"12.3.4", 12.3}, {"", 0}, {"abc", 0}, {"  42abc", 42}, {"1 2 3", 123}, {"-5", -5}, {"2.5", 2.5},
        {".5", 0.5}, {"1e2x", 100}, {"&H1F", 31}, {"&HFFFF", -1}, {"&O17", 15}, {"3.", 3}, {"+7", 7}, {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Automation, CreatingAnUnregisteredClassNamesIt)
{
    EXPECT_EQ(AutomationError::standardDescription(AutomationError::CannotCreateObject),
              QStringLiteral("Can't create object"));
    try {
        createObject(QStringLiteral("Nowhere.Registered"));
        // Reached only when nothing was thrown; without it the test would pass with no check made.
        ADD_FAILURE() << "an unregistered class was created";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_EQ(e.description(), QStringLiteral("Can't create object: Nowhere.Registered"));
    }
}

TEST(Automation, TextConversion)
{
    EXPECT_EQ(toText(QVariant()), QString());
    EXPECT_EQ(toText(true), QStringLiteral("True"));
    EXPECT_EQ(toText(300), QStringLiteral("300"));
    EXPECT_EQ(toText(2.5), QStringLiteral("2.5"));
}

} // namespace
