/*
 * Words a note's date by its age, from "Just now" through elapsed minutes or hours and "Yesterday"
 * to a plain date. Ages under 90 seconds are answered before a formatter is needed. The rest goes
 * through formatters for the current locale and zone, which also decide where one day ends and the
 * next begins. Where ICU gives no formatter or fails to format the elapsed time, translated
 * strings or Qt's own date format take over.
 */
#include "model/library/LibraryRelativeDateText.h"

#include "model/values/IcuDateFormats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <cmath>
#include <unicode/datefmt.h>
#include <unicode/reldatefmt.h>

using IcuDateFormats::fromIcuText;

namespace {

constexpr double libraryRelativeJustNowSeconds = 90;
constexpr double libraryRelativeRecentSeconds = 6 * 3600;

// The formatters of one locale and zone, made once for them.
class LibraryRelativeDateFormats
{
public:
    LibraryRelativeDateFormats(QByteArray icuLocale, QByteArray timeZone)
        : m_locale(std::move(icuLocale)), m_timeZone(std::move(timeZone))
    {
        // The parameters have been moved from by now, so the setting must be built from the
        // members.
        const IcuDateFormats::Setting setting(m_locale, m_timeZone);
        UErrorCode status = U_ZERO_ERROR;
        auto relative = std::make_unique<icu::RelativeDateTimeFormatter>(
            setting.locale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
        // On failure the pointer stays null, which is what sends elapsed() to its translated
        // fallback.
        if (U_SUCCESS(status))
            m_relative = std::move(relative);
        m_mediumDate.reset(
            icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, setting.locale));
        // ICU clones the zone passed to setTimeZone, so the formatter does not depend on the local
        // setting after construction.
        if (m_mediumDate)
            m_mediumDate->setTimeZone(*setting.zone);
        m_zone = IcuDateFormats::qtZone(m_timeZone);
    }

    const QByteArray &locale() const { return m_locale; }
    const QByteArray &timeZone() const { return m_timeZone; }

    // The calendar day in the formatters' zone, so that "today" and "Yesterday" change at that
    // zone's midnight.
    QDate day(Date date) const { return date.toQDateTime().toTimeZone(m_zone).date(); }

    // Whole minutes under an hour, else whole hours: "5 min. ago", "3 hr. ago".
    QString elapsed(double seconds) const
    {
        const bool inMinutes = seconds < 3600;
        // Rounds down, so a unit counts only once complete: 3599 seconds give 59 minutes, 7199
        // give 1 hour.
        const double count = std::floor(seconds / (inMinutes ? 60 : 3600));
        if (m_relative) {
            UErrorCode status = U_ZERO_ERROR;
            icu::UnicodeString text;
            m_relative->format(count, UDAT_DIRECTION_LAST,
                               inMinutes ? UDAT_RELATIVE_MINUTES : UDAT_RELATIVE_HOURS, text,
                               status);
            if (U_SUCCESS(status))
                return fromIcuText(text);
        }
        return inMinutes ? QCoreApplication::translate("LibraryRelativeDateText", "%n min ago",
                                                       nullptr, int(count))
                         : QCoreApplication::translate("LibraryRelativeDateText", "%n hr ago",
                                                       nullptr, int(count));
    }

    QString mediumDate(Date date) const
    {
        if (!m_mediumDate)
            return QLocale().toString(date.toQDateTime().toTimeZone(m_zone).date(),
                                      QLocale::ShortFormat);
        icu::UnicodeString text;
        // ICU counts dates in milliseconds since the Unix epoch, hence the factor.
        m_mediumDate->format(date.unixSeconds() * 1000.0, text);
        return fromIcuText(text);
    }

private:
    QByteArray m_locale;
    QByteArray m_timeZone;
    std::unique_ptr<icu::RelativeDateTimeFormatter> m_relative;
    std::unique_ptr<icu::DateFormat> m_mediumDate;
    QTimeZone m_zone;
};

} // namespace

QString libraryRelativeDateText(Date date, Date now)
{
    // Negative when `date` lies after `now`. An age of 89 seconds reads as "Just now", while 90
    // reaches elapsed() and counts as 1 minute.
    const double age = now.secondsSince(date);
    // A date in the future (a clock set back, a synced device ahead) reads as now too.
    if (!(age >= libraryRelativeJustNowSeconds))
        return QCoreApplication::translate("LibraryRelativeDateText", "Just now");
    const auto &formats = IcuDateFormats::forCurrentLocale<LibraryRelativeDateFormats>();
    const QDate day = formats.day(date);
    const QDate today = formats.day(now);
    // The six-hour rule carries recent edits across midnight: 23:00 seen at 01:00 gives 2 hours,
    // not "Yesterday". 18:00 seen at 01:00 is seven hours old and does read "Yesterday".
    if (day == today || age < libraryRelativeRecentSeconds)
        return formats.elapsed(age);
    if (day == today.addDays(-1))
        return QCoreApplication::translate("LibraryRelativeDateText", "Yesterday");
    return formats.mediumDate(date);
}
