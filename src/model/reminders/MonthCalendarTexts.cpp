/*
 * Prepares ICU formatters and weekday names for one locale and time zone, then formats dates with
 * them on request. The constructor does all the costly work; the title and spoken-day methods only
 * run a stored formatter through a shared helper. If ICU could not make a formatter, its method
 * returns an empty string.
 */
#include "model/reminders/MonthCalendarTexts.h"

#include "model/values/IcuDateFormats.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>

// Defined here so that the header needs no ICU types; for the same reason the destructor is
// defaulted in this file, where the struct is complete.
struct MonthCalendarTexts::Formats
{
    std::unique_ptr<icu::SimpleDateFormat> monthTitle;
    std::unique_ptr<icu::DateFormat> fullDate;
};

namespace {

QString formatted(const icu::DateFormat *format, Date date)
{
    if (!format)
        return {};
    icu::UnicodeString text;
    // ICU takes milliseconds since 1970, Date gives seconds.
    format->format(date.unixSeconds() * 1000.0, text);
    return IcuDateFormats::fromIcuText(text);
}

} // namespace

MonthCalendarTexts::MonthCalendarTexts(QByteArray icuLocale, QByteArray timeZone)
    : m_locale(std::move(icuLocale)), m_timeZone(std::move(timeZone)),
      m_formats(std::make_unique<Formats>())
{
    const IcuDateFormats::Setting setting(m_locale, m_timeZone);
    m_formats->monthTitle = setting.format(u"MMMMyyyy");
    m_formats->fullDate.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kFull,
                                                                  setting.locale));
    // A date instance starts in ICU's default zone, so without this a moment near midnight could
    // be spoken as the neighbouring day.
    if (m_formats->fullDate)
        m_formats->fullDate->setTimeZone(*setting.zone);
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(setting.locale, status);
    int32_t count = 0;
    // The array belongs to `symbols`, which ends with this constructor, so the names are converted
    // to QStrings. On failure the list stays empty.
    const icu::UnicodeString *names = U_SUCCESS(status)
                                          ? symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE,
                                                                icu::DateFormatSymbols::ABBREVIATED)
                                          : nullptr;
    // ICU counts weekdays from 1 (Sunday); its slot 0 is empty.
    for (int32_t day = 1; names && day < count; ++day)
        m_weekdaySymbols.append(IcuDateFormats::fromIcuText(names[day]));
}

MonthCalendarTexts::~MonthCalendarTexts() = default;

QString MonthCalendarTexts::monthTitle(Date date) const
{
    return formatted(m_formats->monthTitle.get(), date);
}

QString MonthCalendarTexts::spokenDay(Date date) const
{
    return formatted(m_formats->fullDate.get(), date);
}

const MonthCalendarTexts &MonthCalendarTexts::current()
{
    return IcuDateFormats::forCurrentLocale<MonthCalendarTexts>();
}
