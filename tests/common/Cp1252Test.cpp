// SPDX-License-Identifier: MIT
#include "common/Cp1252.h"

#include <gtest/gtest.h>

using namespace vk;

namespace {

// Exercises the Windows-1252 codec by round trip and against fixed tables: all 256 bytes go
// through decode and back, chosen bytes are compared with known characters in both directions, and
// text goes through encode alone. The round trip cannot notice a wrong but reversible mapping,
// which is why the tables are needed as well.
TEST(Cp1252, EveryByteDecodesToOneCharacterThatEncodesBackToIt)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = decodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeCp1252(text), all);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(text.count(text[b]), 1) << "byte " << b << " shares its character";
}

TEST(Cp1252, BytesDecodeToTheCodePagesCharacters)
{
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A},
        {0x85, 0x2026}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018},
        {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
        {0xFF, 0x00FF},
    };
    // The expected character is also mapped back, so byte 0x80 must give U+20AC and U+20AC must
    // give 128.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        const QString text = decodeCp1252(QByteArray(1, char(c.byte)));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), c.character);
        EXPECT_EQ(cp1252Byte(c.character), int(c.byte));
    }
}

TEST(Cp1252, CharactersTheCodePageCannotHoldBecomeOneQuestionMarkEach)
{
    // In the first row the byte literal is split after \x80, because a hex escape would otherwise
    // take in the following 5 as one more digit.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("caf\u00e9 \u20ac5"), QByteArray("caf\xe9 \x80" "5")},
        {QStringLiteral("a\u2192b"), QByteArray("a?b")},
        {QStringLiteral("\u65e5\u672c"), QByteArray("??")},
        {QStringLiteral("\u0080\u009f"), QByteArray("??")},                   // controls whose bytes are letters
        {QString::fromUtf8("x\xF0\x9F\x98\x80y"), QByteArray("x?y")},         // a surrogate pair is one character
        {QString(QChar(0xD800)) + QLatin1Char('z'), QByteArray("?z")},          // a lone surrogate
        {QString(QChar(0xDC00)), QByteArray("?")},
        {QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(encodeCp1252(c.text), c.bytes);
    }
}

} // namespace
