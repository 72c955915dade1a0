/*
 * Formats and parses dates through ICU handles that are opened once per locale and time zone, and
 * reads the dates written in formulas. Text that starts like an ISO 8601 date is taken apart here
 * by pattern and never reaches the locale's formats; other text is left to them. A handle that
 * fails to open stays null, and the methods then answer with an empty string, none or a fixed day.
 * ICU counts milliseconds and Date is read in seconds, so times are scaled on the way in and out.
 */
#include "model/tables/formulas/FormulaDateFormats.h"

#include "model/tables/TableEnvironment.h"

#include <QtCore/QRegularExpression>
#include <unicode/ucal.h>
#include <unicode/udat.h>

namespace {

UDate icuTime(Date date)
{
    return date.unixSeconds() * 1000.0;
}

Date fromIcuTime(UDate time)
{
    return Date::fromUnixSeconds(time / 1000.0);
}

void *openFormat(UDateFormatStyle timeStyle, const QByteArray &locale, const QString &zone)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU takes the time style before the date style. The date is short in both formats; UDAT_NONE
    // as the time style leaves the time out.
    UDateFormat *format = udat_open(timeStyle, UDAT_SHORT, locale.constData(),
                                    reinterpret_cast<const UChar *>(zone.utf16()),
                                    int32_t(zone.size()), nullptr, 0, &status);
    if (U_FAILURE(status))
        return nullptr;
    // Strict parsing refuses fields out of range instead of rolling them over into the next month
    // or year.
    udat_setLenient(format, false);
    return format;
}

QString formattedDate(const void *format, Date date)
{
    if (!format)
        return {};
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = udat_format(static_cast<const UDateFormat *>(format), icuTime(date),
                                       buffer, 128, nullptr, &status);
    // A text of exactly 128 units fills the buffer without a terminator, which is fine because the
    // length is passed on explicitly.
    if (U_FAILURE(status) || length > 128)
        return {};
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

std::optional<Date> parsedWhole(const void *format, const QString &text)
{
    if (!format)
        return std::nullopt;
    int32_t position = 0;
    UErrorCode status = U_ZERO_ERROR;
    const UDate time = udat_parse(static_cast<const UDateFormat *>(format),
                                  reinterpret_cast<const UChar *>(text.utf16()),
                                  int32_t(text.size()), &position, &status);
    // ICU stops at the first character it cannot use and still succeeds, so the position must be
    // compared with the end to refuse trailing text.
    if (U_FAILURE(status) || position != text.size())
        return std::nullopt;
    return fromIcuTime(time);
}

UCalendar *asCalendar(void *handle)
{
    return static_cast<UCalendar *>(handle);
}

} // namespace

void FormulaDateFormats::Closer::operator()(void *handle) const
{
    udat_close(static_cast<UDateFormat *>(handle));
}

void FormulaDateFormats::CalendarCloser::operator()(void *handle) const
{
    ucal_close(static_cast<UCalendar *>(handle));
}

FormulaDateFormats::FormulaDateFormats(const QByteArray &icuLocale, const QByteArray &timeZone)
{
    const QString zone = QString::fromUtf8(timeZone);
    m_shortDate.reset(openFormat(UDAT_NONE, icuLocale, zone));
    m_shortDateTime.reset(openFormat(UDAT_SHORT, icuLocale, zone));
    UErrorCode status = U_ZERO_ERROR;
    UCalendar *calendar =
        ucal_open(reinterpret_cast<const UChar *>(zone.utf16()), int32_t(zone.size()),
                  icuLocale.constData(), UCAL_DEFAULT, &status);
    if (U_SUCCESS(status)) {
        // Strictness makes midnight() fail for a day such as 30 February rather than return 1
        // March.
        ucal_setAttribute(calendar, UCAL_LENIENT, 0);
        m_calendar.reset(calendar);
    }
}

FormulaDateFormats::~FormulaDateFormats() = default;

QString FormulaDateFormats::shortDate(Date date) const
{
    return formattedDate(m_shortDate.get(), date);
}

QString FormulaDateFormats::shortDateTime(Date date) const
{
    return formattedDate(m_shortDateTime.get(), date);
}

std::optional<Date> FormulaDateFormats::parseShort(const QString &text) const
{
    if (auto dateTime = parsedWhole(m_shortDateTime.get(), text))
        return dateTime;
    return parsedWhole(m_shortDate.get(), text);
}

FormulaDateFormats::Day FormulaDateFormats::dayOf(Date date) const
{
    // Although the method is const, it sets the time of the one calendar that midnight() also
    // writes to, so calls on the same object must not overlap.
    UCalendar *calendar = asCalendar(m_calendar.get());
    if (!calendar)
        return {1970, 1, 1};
    UErrorCode status = U_ZERO_ERROR;
    ucal_setMillis(calendar, icuTime(date), &status);
    const int year = ucal_get(calendar, UCAL_YEAR, &status);
    // ICU numbers months from 0, so March comes back as 2 and leaves as 3.
    const int month = ucal_get(calendar, UCAL_MONTH, &status) + 1;
    const int day = ucal_get(calendar, UCAL_DATE, &status);
    return {year, month, day};
}

std::optional<Date> FormulaDateFormats::midnight(int year, int month, int day) const
{
    UCalendar *calendar = asCalendar(m_calendar.get());
    if (!calendar)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // Clears the fields left by an earlier call, milliseconds included, since the next call sets
    // nothing finer than seconds.
    ucal_clear(calendar);
    ucal_setDateTime(calendar, year, month - 1, day, 0, 0, 0, &status);
    const UDate time = ucal_getMillis(calendar, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return fromIcuTime(time);
}

std::optional<Date> parseFormulaDate(QStringView text)
{
    const QString trimmed = [&] {
        qsizetype begin = 0;
        qsizetype end = text.size();
        auto blank = [](QChar c) {
            return c == u' ' || c == u'\t';
        };
        while (begin < end && blank(text[begin]))
            ++begin;
        while (end > begin && blank(text[end - 1]))
            --end;
        return text.sliced(begin, end - begin).toString();
    }();
    const FormulaDateFormats &formats = TableEnvironment::current().dateFormats();

    // The date must end the text or be followed by "T". From here on a malformed ISO text gives
    // none, with no second try in the locale's formats.
    static const QRegularExpression isoStart(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}(?:$|T)"));
    if (!isoStart.match(trimmed).hasMatch())
        return formats.parseShort(trimmed);

    const int year = trimmed.sliced(0, 4).toInt();
    const int month = trimmed.sliced(5, 2).toInt();
    const int day = trimmed.sliced(8, 2).toInt();
    // Ten characters are the bare date, which means midnight in the environment's zone and not in
    // UTC.
    if (trimmed.size() == 10)
        return formats.midnight(year, month, day);

    // Either "Z" or a numeric offset is required; the colon in the offset is optional, so "+0530"
    // and "+05:30" both match. Fractions of a second do not.
    static const QRegularExpression internetTime(QStringLiteral(
        "^.{10}T([0-9]{2}):([0-9]{2}):([0-9]{2})(?:Z|([+-])([0-9]{2}):?([0-9]{2}))$"));
    const auto match = internetTime.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).toInt();
    int offsetMinutes = 0;
    // Group 4 is the sign, captured only for a numeric offset; with "Z" the offset stays 0.
    // "-05:30" gives -330 minutes.
    if (match.hasCaptured(4)) {
        const int offsetHours = match.captured(5).toInt();
        const int offsetRest = match.captured(6).toInt();
        if (offsetHours > 23 || offsetRest > 59)
            return std::nullopt;
        offsetMinutes = (offsetHours * 60 + offsetRest) * (match.captured(4) == u"-" ? -1 : 1);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // The day is checked in UTC, where every day has a midnight.
    static const FormulaDateFormats utc("en_US_POSIX", "UTC");
    const auto utcMidnight = utc.midnight(year, month, day);
    if (!utcMidnight)
        return std::nullopt;
    // The offset is subtracted to get back to UTC: 23:30:00+02:00 is 84600 - 7200 = 77400 seconds
    // after midnight, or 21:30 UTC. The result may fall on a neighbouring day.
    return utcMidnight->addingSeconds(hour * 3600 + minute * 60 + second - offsetMinutes * 60);
}
