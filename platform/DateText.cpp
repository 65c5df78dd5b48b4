// SPDX-License-Identifier: MIT
#include "platform/DateText.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <ctime>

namespace vk {

namespace {

// Turns a moment into local date and time text, using locale formats that are looked up on the
// first call and kept. A locale changed while the program runs is therefore not picked up.
struct Formats {
    QLocale locale;
    QString date;
    QString time;
};

const Formats& formats()
{
    static const Formats f = [] {
        Formats r;
        r.locale = QLocale::system();
        r.date = r.locale.dateFormat(QLocale::ShortFormat);
        // The long time format carries seconds; the time-zone part is not wanted in a list.
        QString time = r.locale.timeFormat(QLocale::LongFormat);
        time.remove(QLatin1Char('t'));
        r.time = time.trimmed();
        // localtime_r need not load the time-zone rules itself, so this must come before its first
        // use.
        tzset();
        return r;
    }();
    return f;
}

} // namespace

QString generalDateText(qint64 msecsSinceEpoch)
{
    const Formats& f = formats();
    // Rounds down before the epoch too: -1 ms becomes second -1, where plain division would give
    // 0.
    const std::time_t secs = std::time_t(msecsSinceEpoch >= 0 ? msecsSinceEpoch / 1000 : (msecsSinceEpoch - 999) / 1000);
    std::tm tm {};
    if (!localtime_r(&secs, &tm))
        return {};
    const QDate date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    const QTime time(tm.tm_hour, tm.tm_min, tm.tm_sec);
    QString text = f.locale.toString(date, f.date);
    // Milliseconds are gone by now, so half a second past midnight also counts as midnight.
    if (time != QTime(0, 0)) {
        text += QLatin1Char(' ');
        text += f.locale.toString(time, f.time);
    }
    return text;
}

} // namespace vk
