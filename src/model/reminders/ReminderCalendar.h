#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <memory>
#include <optional>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

// The calendar reminder dates are worked out in: ICU's Gregorian calendar in one time zone
// with one locale's week rules. Weekdays are numbered 1 (Sunday) to 7 (Saturday). Wall-clock
// times that fall into a daylight-saving gap become the first time after the gap, and a time
// that occurs twice is taken at its first occurrence. A calendar is used by one thread at a
// time; `current()` gives each thread its own.
class ReminderCalendar
{
public:
    struct Fields
    {
        int year = 0;
        int month = 0; // 1...12
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 0; // 1 Sunday ... 7 Saturday
    };

    enum class Unit { minute, hour, day, week, month, year };

    // ICU's locale name ("en_US"), which gives the week's first day and its weekend, and an
    // Olson zone ("Europe/Berlin").
    ReminderCalendar(QByteArray locale, QByteArray timeZone);
    ReminderCalendar(const ReminderCalendar &other);
    ReminderCalendar &operator=(const ReminderCalendar &other);
    ~ReminderCalendar();

    // The system zone and the current locale, made again only when either changed since; one
    // for each thread.
    static const ReminderCalendar &current();

    const QByteArray &timeZone() const { return m_timeZone; }
    const QByteArray &locale() const { return m_locale; }
    // The same zone and the same locale.
    bool operator==(const ReminderCalendar &other) const;

    Fields fields(Date date) const;
    int weekday(Date date) const;
    // The wall-clock date made of these fields; none when the calendar cannot form it.
    std::optional<Date> date(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0) const;
    // `date` cut to its whole minute.
    std::optional<Date> wholeMinute(Date date) const;
    // Calendar arithmetic: a day is a calendar day, larger units carry into the next.
    std::optional<Date> adding(Date date, Unit unit, qint64 amount) const;
    // Whole calendar days from `from` to `to`, negative when `to` is earlier.
    std::optional<qint64> wholeDaysBetween(Date from, Date to) const;
    Date startOfDay(Date date) const;
    bool isSameDay(Date a, Date b) const;
    // That time of day on the day of `day`.
    std::optional<Date> settingTime(Date day, int hour, int minute, int second) const;
    // The first date strictly after `after` at that time of day and, when given, on that
    // weekday; none when there is none within two weeks.
    std::optional<Date> nextTime(Date after, int hour, int minute, int second,
                                 std::optional<int> weekday = std::nullopt) const;
    // The start of the week that holds `date`, weeks starting on `firstWeekday()`.
    Date startOfWeek(Date date) const;
    int firstWeekday() const;
    // Whether the locale counts the day of `date` as weekend.
    bool isWeekend(Date date) const;

private:
    void setTime(Date date) const;
    std::optional<Date> time() const;

    QByteArray m_locale;
    QByteArray m_timeZone;
    mutable std::unique_ptr<icu::Calendar> m_calendar;
};
