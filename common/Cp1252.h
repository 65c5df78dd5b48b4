// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace vk {

// The cp1252 character set (Latin-1 with typographic signs and the euro in 0x80-0x9F), one byte
// a character. Every byte decodes to a character: 0x80-0x9F to that code page's punctuation
// and letters, its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the control
// characters of the same value, the rest as in Latin-1. NUL bytes are characters like any other.
QString decodeCp1252(const QByteArray& bytes);
// A character the code page cannot hold becomes "?"; a character outside the Basic
// Multilingual Plane (a surrogate pair) becomes one "?", and so does a lone surrogate.
QByteArray encodeCp1252(const QString& text);
// The byte of one character, or -1 when the code page has none.
int cp1252Byte(char16_t c);

} // namespace vk
