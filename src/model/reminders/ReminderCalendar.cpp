/*
 * Wraps an ICU Gregorian calendar to convert between moments and local date fields, and to step by
 * calendar units. The ICU object is working storage: methods load a moment or fields into it,
 * compute, and read the answer back, so nothing may be expected to remain in it between calls.
 * Even const methods change it, so one instance must not be used by two threads at once. Months
 * count from 1 and weekdays from 1 for Sunday. Most failures come back as an empty optional or as
 * the date passed in.
 */
#include "model/reminders/ReminderCalendar.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <cmath>
#include <limits>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace {

std::unique_ptr<icu::Calendar> makeCalendar(const QByteArray &locale, const QByteArray &timeZone)
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the time zone object.
    std::unique_ptr<icu::Calendar> calendar(new icu::GregorianCalendar(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone.constData())),
        icu::Locale(locale.constData()), status));
    // Falls back to ICU's default locale and zone, so that callers get a calendar to work with.
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        calendar.reset(new icu::GregorianCalendar(status));
    }
    // A time skipped by a clock change moves to the first valid one: 02:30 in a gap from 02:00 to
    // 03:00 becomes 03:00. A day whose midnight is skipped thus starts after the gap.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // When the clock goes back, a time that occurs twice means its first occurrence.
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return calendar;
}

// The unit decides how adding behaves: minutes and hours are elapsed time, while days and longer
// keep the clock time across a change of offset.
UCalendarDateFields icuField(ReminderCalendar::Unit unit)
{
    switch (unit) {
    case ReminderCalendar::Unit::minute:
        return UCAL_MINUTE;
    case ReminderCalendar::Unit::hour:
        return UCAL_HOUR_OF_DAY;
    case ReminderCalendar::Unit::day:
        return UCAL_DATE;
    case ReminderCalendar::Unit::week:
        return UCAL_WEEK_OF_YEAR;
    case ReminderCalendar::Unit::month:
        return UCAL_MONTH;
    case ReminderCalendar::Unit::year:
        break;
    }
    return UCAL_YEAR;
}

} // namespace

// The calendar is built from the members because the parameters have been moved from, so both must
// be declared before m_calendar.
ReminderCalendar::ReminderCalendar(QByteArray locale, QByteArray timeZone)
    : m_locale(std::move(locale)), m_timeZone(std::move(timeZone)),
      m_calendar(makeCalendar(m_locale, m_timeZone))
{
}

// The ICU calendar is cloned, not shared, since using one copy would otherwise disturb the other.
ReminderCalendar::ReminderCalendar(const ReminderCalendar &other)
    : m_locale(other.m_locale), m_timeZone(other.m_timeZone),
      m_calendar(other.m_calendar->clone())
{
}

ReminderCalendar &ReminderCalendar::operator=(const ReminderCalendar &other)
{
    if (this != &other) {
        m_locale = other.m_locale;
        m_timeZone = other.m_timeZone;
        m_calendar.reset(other.m_calendar->clone());
    }
    return *this;
}

ReminderCalendar::~ReminderCalendar() = default;

// The reference lasts until a later call on the same thread finds another locale or zone and
// replaces the object; copy it to keep it longer.
const ReminderCalendar &ReminderCalendar::current()
{
    // Notes files are read off the main thread too, and ICU calendars are not shared.
    thread_local std::unique_ptr<ReminderCalendar> cached;
    const QByteArray locale = QLocale().name().toUtf8();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!cached || cached->m_locale != locale || cached->m_timeZone != zone)
        cached = std::make_unique<ReminderCalendar>(locale, zone);
    return *cached;
}

// Compares the settings only; the moment last loaded into the ICU calendar does not count.
bool ReminderCalendar::operator==(const ReminderCalendar &other) const
{
    return m_timeZone == other.m_timeZone && m_locale == other.m_locale;
}

// ICU works in milliseconds, Date in seconds; time() converts back.
void ReminderCalendar::setTime(Date date) const
{
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(date.unixSeconds() * 1000.0, status);
}

std::optional<Date> ReminderCalendar::time() const
{
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = m_calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Date::fromUnixSeconds(millis / 1000.0);
}

ReminderCalendar::Fields ReminderCalendar::fields(Date date) const
{
    setTime(date);
    UErrorCode status = U_ZERO_ERROR;
    const auto get = [&](UCalendarDateFields field) { return m_calendar->get(field, status); };
    Fields fields;
    fields.year = get(UCAL_EXTENDED_YEAR);
    // ICU counts months from 0; date() takes the 1 off again.
    fields.month = get(UCAL_MONTH) + 1;
    fields.day = get(UCAL_DATE);
    fields.hour = get(UCAL_HOUR_OF_DAY);
    fields.minute = get(UCAL_MINUTE);
    fields.second = get(UCAL_SECOND);
    fields.weekday = get(UCAL_DAY_OF_WEEK);
    return fields;
}

int ReminderCalendar::weekday(Date date) const
{
    return fields(date).weekday;
}

// ICU's lenient reading carries values out of range into the next unit: 32 January is 1 February,
// and day 0 is the last day of the month before. nextTime() and startOfWeek() rely on this.
std::optional<Date> ReminderCalendar::date(int year, int month, int day, int hour, int minute,
                                           int second) const
{
    // Without this, fields left from an earlier call, such as milliseconds or the week, could
    // affect the result.
    m_calendar->clear();
    m_calendar->set(UCAL_EXTENDED_YEAR, year);
    m_calendar->set(UCAL_MONTH, month - 1);
    m_calendar->set(UCAL_DATE, day);
    m_calendar->set(UCAL_HOUR_OF_DAY, hour);
    m_calendar->set(UCAL_MINUTE, minute);
    m_calendar->set(UCAL_SECOND, second);
    return time();
}

std::optional<Date> ReminderCalendar::wholeMinute(Date date) const
{
    // An infinite or NaN date has no calendar fields to rebuild a minute from.
    if (!std::isfinite(date.secondsSinceReference()))
        return std::nullopt;
    const Fields f = fields(date);
    return this->date(f.year, f.month, f.day, f.hour, f.minute);
}

std::optional<Date> ReminderCalendar::adding(Date date, Unit unit, qint64 amount) const
{
    // ICU takes a 32-bit amount, so a larger one is refused here instead of being cut down by the
    // cast.
    if (amount < std::numeric_limits<int32_t>::min() || amount > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    setTime(date);
    UErrorCode status = U_ZERO_ERROR;
    // Months and years stop at the end of a shorter month: 31 January plus one month is 28 or 29
    // February.
    m_calendar->add(icuField(unit), static_cast<int32_t>(amount), status);
    if (U_FAILURE(status))
        return std::nullopt;
    return time();
}

std::optional<qint64> ReminderCalendar::wholeDaysBetween(Date from, Date to) const
{
    setTime(from);
    UErrorCode status = U_ZERO_ERROR;
    // Counts full day steps from the loaded moment: 23:00 to 01:00 the next day is 0. The call
    // also moves the calendar forward, so the loaded moment is gone afterwards.
    const qint64 days = m_calendar->fieldDifference(to.unixSeconds() * 1000.0, UCAL_DATE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return days;
}

Date ReminderCalendar::startOfDay(Date date) const
{
    const Fields f = fields(date);
    return this->date(f.year, f.month, f.day).value_or(date);
}

bool ReminderCalendar::isSameDay(Date a, Date b) const
{
    const Fields first = fields(a);
    const Fields second = fields(b);
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

std::optional<Date> ReminderCalendar::settingTime(Date day, int hour, int minute, int second) const
{
    const Fields f = fields(day);
    return date(f.year, f.month, f.day, hour, minute, second);
}

// The first moment strictly after `after` with this clock time, on the given weekday if there is
// one. From Wednesday 10:00, a request for 09:00 gives Thursday; limited to Wednesday it gives the
// one a week later.
std::optional<Date> ReminderCalendar::nextTime(Date after, int hour, int minute, int second,
                                               std::optional<int> weekday) const
{
    const Fields start = fields(after);
    // Offset 0 tries the same day. A weekday comes round every seven days, so this range holds it
    // at least twice, even if its first time has passed.
    for (int offset = 0; offset <= 14; ++offset) {
        const std::optional<Date> candidate =
            date(start.year, start.month, start.day + offset, hour, minute, second);
        if (!candidate || *candidate <= after)
            continue;
        // The day asked for, not the candidate's: a time in a gap may move past midnight.
        const std::optional<Date> dayStart = date(start.year, start.month, start.day + offset);
        if (weekday && (!dayStart || this->weekday(*dayStart) != *weekday))
            continue;
        return candidate;
    }
    return std::nullopt;
}

int ReminderCalendar::firstWeekday() const
{
    UErrorCode status = U_ZERO_ERROR;
    const int first = m_calendar->getFirstDayOfWeek(status);
    // Sunday when ICU cannot tell.
    return U_SUCCESS(status) ? first : 1;
}

Date ReminderCalendar::startOfWeek(Date date) const
{
    const Fields f = fields(date);
    // Days since the week began: a Sunday (1) with Monday (2) first gives 6. On the 1st with 3
    // days to go back, the day below is -2, which date() carries into the month before.
    const int back = (f.weekday - firstWeekday() + 7) % 7;
    return this->date(f.year, f.month, f.day - back).value_or(startOfDay(date));
}

bool ReminderCalendar::isWeekend(Date date) const
{
    UErrorCode status = U_ZERO_ERROR;
    const auto type = m_calendar->getDayOfWeekType(
        static_cast<UCalendarDaysOfWeek>(weekday(date)), status);
    if (U_FAILURE(status))
        return false;
    switch (type) {
    case UCAL_WEEKDAY:
        return false;
    case UCAL_WEEKEND:
        return true;
    case UCAL_WEEKEND_ONSET:
    case UCAL_WEEKEND_CEASE:
        break;
    }
    // A weekend that starts or ends within the day: the start of the day decides.
    const Date start = startOfDay(date);
    // The status is read after the call that sets it, so a failure counts as no weekend.
    return m_calendar->isWeekend(start.unixSeconds() * 1000.0, status) && U_SUCCESS(status);
}
