/*
 * The constructor builds the ICU formatters once for a locale and time zone, and the const methods
 * then only format with them. When ICU can't deliver, dates fall back to Qt's short format, and
 * durations to a plain number, with a translated word for minutes. Callers normally go through
 * current(), which gets the instance from IcuDateFormats.
 */
#include "model/objects/cards/CardTimeTexts.h"

#include "model/values/IcuDateFormats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <cmath>
#include <unicode/dtptngen.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <vector>

using IcuDateFormats::fromIcuText;

namespace {

// None where ICU has no durations of that width for the locale.
std::unique_ptr<icu::MeasureFormat> measureFormat(const icu::Locale &locale,
                                                  UMeasureFormatWidth width)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::MeasureFormat>(locale, width, status);
    if (U_FAILURE(status))
        return nullptr;
    return format;
}

} // namespace

// Kept out of the header so that its users don't need the ICU headers. Either duration format may
// be null, so it is tested before use.
struct CardTimeTexts::Formats
{
    std::unique_ptr<icu::SimpleDateFormat> dateAndTime;
    std::unique_ptr<icu::SimpleDateFormat> dateOnly;
    std::unique_ptr<icu::SimpleDateFormat> timeOfDay;
    std::unique_ptr<icu::SimpleDateFormat> fullDate;
    QTimeZone zone;
    std::unique_ptr<icu::MeasureFormat> duration;
    std::unique_ptr<icu::MeasureFormat> shortDuration;
};

CardTimeTexts::CardTimeTexts(QByteArray icuLocale, QByteArray timeZone)
    : m_locale(std::move(icuLocale)), m_timeZone(std::move(timeZone)),
      m_formats(std::make_unique<Formats>())
{
    // Reads the members because the parameters were already moved from. In the skeletons below,
    // "j" stands for the locale's preferred hour cycle, so the same request gives 12-hour or
    // 24-hour times.
    const IcuDateFormats::Setting setting(m_locale, m_timeZone);
    m_formats->dateAndTime = setting.format(u"MMMdjmm");
    m_formats->dateOnly = setting.format(u"MMMd");
    m_formats->timeOfDay = setting.format(u"jmm");
    m_formats->fullDate = setting.format(u"yyyyMMMd");
    m_formats->zone = IcuDateFormats::qtZone(m_timeZone);
    m_formats->duration = measureFormat(setting.locale, UMEASFMT_WIDTH_WIDE);
    m_formats->shortDuration = measureFormat(setting.locale, UMEASFMT_WIDTH_SHORT);
}

// Defined here, where Formats is complete, because unique_ptr can't delete an incomplete type.
CardTimeTexts::~CardTimeTexts() = default;

namespace {

QString cardTimeFormattedDate(const std::unique_ptr<icu::SimpleDateFormat> &format, Date date)
{
    if (auto text = IcuDateFormats::formattedDate(format.get(), date))
        return *text;
    // This fallback shows the system's local time, not the zone given to the constructor.
    return QLocale().toString(date.toQDateTime().toLocalTime(), QLocale::ShortFormat);
}

} // namespace

QString CardTimeTexts::targetDate(Date date, bool dateOnly) const
{
    return cardTimeFormattedDate(dateOnly ? m_formats->dateOnly : m_formats->dateAndTime, date);
}

QString CardTimeTexts::cardDate(Date date, CardDateFormat format) const
{
    switch (format) {
    case CardDateFormat::time:
        return cardTimeFormattedDate(m_formats->timeOfDay, date);
    case CardDateFormat::monthDay:
        return cardTimeFormattedDate(m_formats->dateOnly, date);
    case CardDateFormat::fullDate:
        break;
    }
    return cardTimeFormattedDate(m_formats->fullDate, date);
}

QDate CardTimeTexts::localDay(Date date) const
{
    // The zone decides the day: 23:30 UTC on June 3 is already June 4 in Berlin.
    return date.toQDateTime().toTimeZone(m_formats->zone).date();
}

QString CardTimeTexts::timeLeft(double seconds) const
{
    // The cap comes before the cast because converting a double beyond qint64's range is
    // undefined. NaN, infinite and negative input all count as 0.
    const qint64 total =
        std::isfinite(seconds) && seconds > 0 ? qint64(std::floor(std::min(seconds, 3.2e12))) : 0;
    if (!m_formats->duration)
        return QString::number(total);
    using UnitMaker = icu::MeasureUnit *(*)(UErrorCode &);
    static constexpr UnitMaker unitMakers[] = {
        &icu::MeasureUnit::createDay, &icu::MeasureUnit::createHour,
        &icu::MeasureUnit::createMinute, &icu::MeasureUnit::createSecond};
    // For 90,061 seconds the parts are 1, 1, 1 and 1, and the seconds are then dropped as the
    // fourth unit.
    const qint64 parts[] = {total / 86'400, total % 86'400 / 3'600, total % 3'600 / 60, total % 60};
    UErrorCode status = U_ZERO_ERROR;
    // The three largest units that are not zero; a Measure takes over its unit.
    std::vector<icu::Measure> measures;
    measures.reserve(3);
    for (int i = 0; i < 4 && measures.size() < 3; ++i) {
        // Zero units are skipped, so 86,405 seconds gives one day and 5 seconds. A total of 0
        // still adds its seconds, so the list is never empty.
        if (parts[i] != 0 || (total == 0 && i == 3))
            measures.emplace_back(icu::Formattable(double(parts[i])), unitMakers[i](status),
                                  status);
    }
    icu::UnicodeString text;
    icu::FieldPosition position;
    m_formats->duration->formatMeasures(measures.data(), int32_t(measures.size()), text, position,
                                        status);
    // ICU calls do nothing once the status holds a failure, so this one check covers the units,
    // the measures and the formatting.
    return U_SUCCESS(status) ? fromIcuText(text) : QString::number(total);
}

QString CardTimeTexts::minutes(double seconds) const
{
    // 90 seconds is 1.5 minutes and becomes 2.
    const double whole = std::isfinite(seconds) ? std::round(seconds / 60) : 0;
    UErrorCode status = U_ZERO_ERROR;
    if (m_formats->shortDuration) {
        const icu::Measure measure(icu::Formattable(whole), icu::MeasureUnit::createMinute(status),
                                   status);
        icu::UnicodeString text;
        icu::FieldPosition position;
        m_formats->shortDuration->formatMeasures(&measure, 1, text, position, status);
        if (U_SUCCESS(status))
            return fromIcuText(text);
    }
    // Reached without a short format as well as after an ICU failure.
    return QStringLiteral("%1 ").arg(qint64(whole)) +
           QCoreApplication::translate("CardTimeTexts", "minutes");
}

const CardTimeTexts &CardTimeTexts::current()
{
    return IcuDateFormats::forCurrentLocale<CardTimeTexts>();
}
