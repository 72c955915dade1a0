/*
 * Writes dates and distances for reminder labels with ICU formatters that the constructor builds
 * once for one locale and zone. The methods for dates and times hand their formatter to one shared
 * helper, which turns to Qt's formatting when ICU yields no text. The relative wordings use
 * translated strings as their fallback. Day and year comparisons convert both dates to the zone
 * first, so they follow its calendar and not elapsed time.
 */
#include "model/reminders/ReminderDateTexts.h"

#include "model/values/IcuDateFormats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

using IcuDateFormats::fromIcuText;

// Defined here so that the header needs no ICU types. `relative` stays null when ICU reports an
// error, so its users test it first.
struct ReminderDateTexts::Formats
{
    std::unique_ptr<icu::SimpleDateFormat> weekday;
    std::unique_ptr<icu::SimpleDateFormat> weekdayMonthDay;
    std::unique_ptr<icu::SimpleDateFormat> monthDayYear;
    std::unique_ptr<icu::SimpleDateFormat> time;
    std::unique_ptr<icu::DateFormat> mediumDateShortTime;
    std::unique_ptr<icu::RelativeDateTimeFormatter> relative;
    QTimeZone zone;
    QLocale qtLocale;
};

ReminderDateTexts::ReminderDateTexts(QByteArray icuLocale, QByteArray timeZone)
    : m_locale(std::move(icuLocale)), m_timeZone(std::move(timeZone)),
      m_formats(std::make_unique<Formats>())
{
    const IcuDateFormats::Setting setting(m_locale, m_timeZone);
    m_formats->weekday = setting.format(u"EEE");
    m_formats->weekdayMonthDay = setting.format(u"EEEMMMd");
    m_formats->monthDayYear = setting.format(u"MMMdyyyy");
    m_formats->time = setting.format(u"jmm");
    // The factory passes ownership to the caller, may return null, and builds the formatter in
    // ICU's default zone. The wanted zone therefore has to be set afterwards.
    m_formats->mediumDateShortTime.reset(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, setting.locale));
    if (m_formats->mediumDateShortTime)
        m_formats->mediumDateShortTime->setTimeZone(*setting.zone);
    UErrorCode status = U_ZERO_ERROR;
    auto relative = std::make_unique<icu::RelativeDateTimeFormatter>(
        setting.locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_SUCCESS(status))
        m_formats->relative = std::move(relative);
    m_formats->zone = IcuDateFormats::qtZone(m_timeZone);
    m_formats->qtLocale = QLocale(QString::fromUtf8(m_locale));
}

// Must stand where `Formats` is complete, because the `unique_ptr` member deletes it here.
ReminderDateTexts::~ReminderDateTexts() = default;

// Any offset other than 0 is worded as tomorrow, so callers have to pass 0 or 1.
QString ReminderDateTexts::relativeDayText(int dayOffset) const
{
    QString text;
    if (m_formats->relative) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString written;
        m_formats->relative->format(dayOffset == 0 ? UDAT_DIRECTION_THIS : UDAT_DIRECTION_NEXT,
                                    UDAT_ABSOLUTE_DAY, written, status);
        if (U_SUCCESS(status))
            text = fromIcuText(written);
    }
    // Covers a missing formatter as well as a failed call, and keeps `at(0)` below from reading an
    // empty string.
    if (text.isEmpty())
        text = dayOffset == 0 ? QCoreApplication::translate("ReminderDateTexts", "Today")
                              : QCoreApplication::translate("ReminderDateTexts", "Tomorrow");
    // The first character as a whole: a surrogate pair is upper-cased together.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return m_formats->qtLocale.toUpper(text.first(first)) + text.sliced(first);
}

QString ReminderDateTexts::dueIn(Date now, Date date) const
{
    if (date.secondsSince(now) <= 0)
        return QCoreApplication::translate("ReminderDateTexts", "due now");
    // Every zone's offset is whole minutes: the minute starts alike in all of them.
    const Date minute(std::floor(now.secondsSinceReference() / 60) * 60);
    // At 10:00:40 a date of 10:15:00 is measured from 10:00:00: 900 seconds, "in 15 minutes".
    // Measured from `now` it would be 860 seconds and read 14. The least count of 1 keeps a date
    // less than a second ahead of the minute's start from reading as 0.
    return numeric(date.secondsSince(minute), 1);
}

QString ReminderDateTexts::relativeTime(Date now, Date date) const
{
    return numeric(date.secondsSince(now), 0);
}

// Takes the largest unit that fits into the span at least once and rounds the count down: 5400
// seconds are 1 hour. Months count as 30 days and years as 365, so 364 days read as 12 months.
QString ReminderDateTexts::numeric(double seconds, double leastCount) const
{
    struct Step
    {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    // The order from largest to smallest matters, because the search stops at the first step that
    // fits.
    static constexpr Step steps[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH},
        {7 * 86400.0, UDAT_REL_UNIT_WEEK},   {86400.0, UDAT_REL_UNIT_DAY},
        {3600.0, UDAT_REL_UNIT_HOUR},        {60.0, UDAT_REL_UNIT_MINUTE},
        {1.0, UDAT_REL_UNIT_SECOND},
    };
    const double span = std::abs(seconds);
    const Step *step = std::find_if(std::begin(steps), std::end(steps),
                                    [span](const Step &s) { return span >= s.seconds; });
    // A span under one second fits no step and is counted in seconds, the last entry; its count is
    // then 0 or `leastCount`.
    const Step &used = step == std::end(steps) ? steps[6] : *step;
    const double count = std::max(leastCount, std::floor(span / used.seconds));
    if (m_formats->relative) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString written;
        m_formats->relative->formatNumeric(seconds < 0 ? -count : count, used.unit, written,
                                           status);
        if (U_SUCCESS(status))
            return fromIcuText(written);
    }
    return seconds < 0
               ? QCoreApplication::translate("ReminderDateTexts", "%1 s ago").arg(qint64(span))
               : QCoreApplication::translate("ReminderDateTexts", "in %1 s").arg(qint64(span));
}

// Counts changes of date and not spans of 24 hours: from 23:50 to 00:10 the next night is 1.
qint64 ReminderDateTexts::daysFrom(Date now, Date date) const
{
    const QDate today = now.toQDateTime().toTimeZone(m_formats->zone).date();
    const QDate day = date.toQDateTime().toTimeZone(m_formats->zone).date();
    return today.daysTo(day);
}

bool ReminderDateTexts::isSameYear(Date a, Date b) const
{
    return a.toQDateTime().toTimeZone(m_formats->zone).date().year() ==
           b.toQDateTime().toTimeZone(m_formats->zone).date().year();
}

namespace {

enum class Shown { date, time, both };

QString formatted(const icu::DateFormat *format, Date date, QLocale::FormatType fallback,
                  Shown shown)
{
    if (auto text = IcuDateFormats::formattedDate(format, date))
        return *text;
    const QDateTime local = date.toQDateTime().toLocalTime();
    switch (shown) {
    case Shown::date:
        return QLocale().toString(local.date(), fallback);
    case Shown::time:
        return QLocale().toString(local.time(), fallback);
    // Leaves the switch for the common return below, which writes date and time together.
    case Shown::both:
        break;
    }
    return QLocale().toString(local, fallback);
}

} // namespace

QString ReminderDateTexts::weekday(Date date) const
{
    return formatted(m_formats->weekday.get(), date, QLocale::ShortFormat, Shown::date);
}

QString ReminderDateTexts::weekdayMonthDay(Date date) const
{
    return formatted(m_formats->weekdayMonthDay.get(), date, QLocale::ShortFormat, Shown::date);
}

QString ReminderDateTexts::monthDayYear(Date date) const
{
    return formatted(m_formats->monthDayYear.get(), date, QLocale::ShortFormat, Shown::date);
}

QString ReminderDateTexts::time(Date date) const
{
    return formatted(m_formats->time.get(), date, QLocale::ShortFormat, Shown::time);
}

QString ReminderDateTexts::mediumDateAndTime(Date date) const
{
    return formatted(m_formats->mediumDateShortTime.get(), date, QLocale::ShortFormat, Shown::both);
}

const ReminderDateTexts &ReminderDateTexts::current()
{
    return IcuDateFormats::forCurrentLocale<ReminderDateTexts>();
}
