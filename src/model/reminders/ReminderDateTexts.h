#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>

// How reminder labels write a fire date, from ICU in one locale and time zone: the day relative
// to now ("Today", "Tomorrow"), else a weekday or a short date, and the time of day. Main
// thread only.
class ReminderDateTexts
{
public:
    // ICU's locale name ("en_US") and an Olson zone ("Europe/Berlin").
    ReminderDateTexts(QByteArray icuLocale, QByteArray timeZone);
    ~ReminderDateTexts();

    // The named day for an offset of 0 or 1 from today ("Today", "Tomorrow"), its first
    // character upper-cased in the locale.
    QString relativeDayText(int dayOffset) const;
    // How far ahead `date` lies in its largest whole unit, in full words ("in 15 minutes",
    // "in 2 hours"), counted from the start of the minute `now` falls in, as a clock shows it:
    // 10:15 reads "in 15 minutes" all through 10:00. "due now" once it does not lie ahead.
    QString dueIn(Date now, Date date) const;
    // The same both ways, in its largest whole unit ("in 2 hours", "5 minutes ago", "in 0
    // seconds").
    QString relativeTime(Date now, Date date) const;
    // How many calendar days `date` lies after `now` in the zone (negative before it).
    qint64 daysFrom(Date now, Date date) const;
    // Whether both fall in the same calendar year in the zone.
    bool isSameYear(Date a, Date b) const;
    // The short weekday ("Tue", the locale's pattern for "EEE").
    QString weekday(Date date) const;
    // Weekday, month and day ("Tue, Jun 3", the pattern for "EEEMMMd").
    QString weekdayMonthDay(Date date) const;
    // Month, day and year ("Jan 5, 2027", the pattern for "MMMdyyyy").
    QString monthDayYear(Date date) const;
    // The time of day in the locale's 12- or 24-hour style ("5:00 PM", the pattern for "jmm").
    QString time(Date date) const;
    // The locale's medium date and short time ("Jan 5, 2027, 9:00 AM"), as lists of
    // reminders write them.
    QString mediumDateAndTime(Date date) const;

    const QByteArray &locale() const { return m_locale; }
    const QByteArray &timeZone() const { return m_timeZone; }

    // For the current locale and zone, made again only when either changed since.
    static const ReminderDateTexts &current();

private:
    struct Formats;

    // `seconds` ahead (behind when negative) in the largest whole unit, at least `leastCount`.
    QString numeric(double seconds, double leastCount) const;

    QByteArray m_locale;
    QByteArray m_timeZone;
    std::unique_ptr<Formats> m_formats;
};
