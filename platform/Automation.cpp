// SPDX-License-Identifier: MIT
#include "platform/Automation.h"

#include "platform/AutomationError.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <limits>

namespace vk {

namespace {

// Reads a whole text as a number, as the automation conversion does: blanks around it
// allowed, an optional sign, decimals, an exponent, or &H / &O prefixes.
bool parseNumberText(const QString& text, double* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // "&H1F" gives 31 and "&O17" gives 15. Any other letter after the ampersand leaves `ok` false
    // and is refused, and a bare "&H" is too short for this branch and fails as a decimal below.
    if (t.startsWith(QLatin1Char('&')) && t.size() > 2) {
        const QChar kind = t.at(1).toUpper();
        bool ok = false;
        qlonglong v = 0;
        if (kind == QLatin1Char('H'))
            v = t.mid(2).toLongLong(&ok, 16);
        else if (kind == QLatin1Char('O'))
            v = t.mid(2).toLongLong(&ok, 8);
        if (!ok)
            return false;
        *out = double(v);
        return true;
    }
    bool ok = false;
    // The C locale keeps the decimal point a point whatever the user's settings. The whole text
    // must be a number, so "12abc" is refused here, while Val reads it as 12.
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return false;
    *out = v;
    return true;
}

double numberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return 0; // an empty value converts to zero
    case QMetaType::Bool:
        // True counts as -1, so toLong gives -1 for it; the text "True" is treated the same below.
        return value.toBool() ? -1 : 0;
    case QMetaType::QString: {
        const QString s = value.toString();
        const QString trimmed = s.trimmed();
        // The two words are tried before the number, because parseNumberText would refuse them.
        if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1;
        if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0;
        double v = 0;
        // An empty or blank text is a type mismatch, unlike an empty variant, which gives 0.
        if (!parseNumberText(s, &v))
            throw AutomationError::typeMismatch();
        return v;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        // Types not listed above are refused, dates among them, although toText accepts those.
        throw AutomationError::typeMismatch();
    }
}

qint64 roundChecked(double v, qint64 lo, qint64 hi)
{
    // Has to be tested by itself: NaN compares false with both bounds and would slip through the
    // range check.
    if (std::isnan(v))
        throw AutomationError::overflow();
    const double r = std::nearbyint(v); // the default rounding mode takes halves to the even neighbour
    // The rounded value is what gets checked. For toInteger, 32767.4 becomes 32767 and passes,
    // while 32767.5 becomes 32768 and overflows. The bounds the callers pass fit a double exactly;
    // 64-bit limits would not all do so.
    if (r < double(lo) || r > double(hi))
        throw AutomationError::overflow();
    return qint64(r);
}

} // namespace

qint32 roundToLong(double value)
{
    return qint32(roundChecked(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint32 toLong(const QVariant& value) { return roundToLong(numberOf(value)); }

qint16 toInteger(const QVariant& value)
{
    return qint16(roundChecked(numberOf(value), std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// Nothing is rounded first, so 0.4 is true.
bool toBoolean(const QVariant& value) { return numberOf(value) != 0; }

double toDouble(const QVariant& value) { return numberOf(value); }

QString toText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        // An empty value gives an empty text and not an error, matching the zero it gives as a
        // number.
        return {};
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding noise: the sum of 0.1 and 0.2 reads
        // "0.3".
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return value.toString();
    default:
        throw AutomationError::typeMismatch();
    }
}

double Val(const QString& text)
{
    // Blanks (space, tab, line feed, carriage return) are dropped wherever they stand before the
    // number is read, so " 1 2 3" reads as 123.
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s.append(c);
    }
    if (s.size() >= 2 && s.at(0) == QLatin1Char('&')) {
        const QChar kind = s.at(1).toUpper();
        // A letter other than H or O gives base 0 and falls through to the decimal scan, which
        // finds no digit at the ampersand and returns 0.
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base) {
            const auto isBaseDigit = [base](QChar c) {
                return base == 16 ? QStringLiteral("0123456789abcdefABCDEF").contains(c)
                                  : (c >= QLatin1Char('0') && c <= QLatin1Char('7'));
            };
            // Counts digits from just after the prefix and stops at the first character that is
            // none, so "&H1FG" reads as 31.
            qsizetype n = 2;
            while (n < s.size() && isBaseDigit(s.at(n)))
                ++n;
            bool ok = false;
            const qulonglong v = s.mid(2, n - 2).toULongLong(&ok, base);
            // Reached when no digit follows the prefix or the value does not fit 64 bits.
            if (!ok)
                return 0;
            // Hexadecimal and octal literals are 16-bit when they fit, else 32-bit, so &HFFFF is -1.
            if (v <= 0xFFFF)
                return double(qint16(quint16(v)));
            // "&H8000" is caught by the 16-bit case above and gives -32768, "&H10000" gives 65536
            // here, and "&HFFFFFFFF" gives -1. Wider values stay positive.
            if (v <= 0xFFFFFFFFull)
                return double(qint32(quint32(v)));
            return double(v);
        }
    }
    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        number.append(s.at(i++));
    // Records whether a digit was seen on either side of the point: "-.5" is a number, while "-"
    // or "." alone gives 0.
    bool digits = false;
    // isDigit also accepts digits of other scripts, so the code limit keeps the scan to ASCII.
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        number.append(s.at(i++));
        digits = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number.append(s.at(i++));
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            number.append(s.at(i++));
            digits = true;
        }
    }
    if (!digits)
        return 0;
    // D is accepted as an exponent letter too and is rewritten as "e" for the conversion, so "1D3"
    // gives 1000.
    if (i < s.size() && (s.at(i).toUpper() == QLatin1Char('E') || s.at(i).toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
            exponent.append(s.at(j++));
        const qsizetype firstDigit = j;
        while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128)
            exponent.append(s.at(j++));
        // An exponent without digits is dropped, so "2e+" reads as 2; appended as it stands, it
        // would make the final conversion fail and return 0.
        if (j > firstDigit)
            number.append(exponent);
    }
    return QLocale::c().toDouble(number);
}

} // namespace vk
