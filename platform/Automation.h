// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace vk {

// Conversions of automation values as hosts expect them: reals round to the nearest whole
// number with halves going to the even neighbour; texts must hold a number; values out of
// range are an overflow error (6) and values that are no number a type mismatch (13).
qint32 toLong(const QVariant& value);
qint16 toInteger(const QVariant& value);
bool toBoolean(const QVariant& value);
double toDouble(const QVariant& value);
QString toText(const QVariant& value);

// Rounds halves to the even neighbour and checks the 32-bit range.
qint32 roundToLong(double value);

// The value of the number that the text begins with, blanks ignored; 0 when there is none.
// "12.3.4" gives 12.3, "&H1F" 31, "" 0.
double Val(const QString& text);

// Decimal text of a whole number, without grouping or leading zeros.
inline QString decimalText(qint64 value) { return QString::number(value); }

} // namespace vk
