/*
 * Turns a locale and a time zone into ICU date formatters, and their output into Qt strings. A
 * Setting holds the locale, the zone and a pattern generator; each format call asks that generator
 * for the pattern that best fits a skeleton and builds a new formatter from it. A missing
 * generator or an ICU failure travels on as null, which formattedDate answers with no text.
 */
#include "model/values/IcuDateFormats.h"

#include "model/values/Date.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace IcuDateFormats {

QString fromIcuText(const icu::UnicodeString &text)
{
    // The length is passed because ICU's buffer need not end in a null character.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

std::optional<QString> formattedDate(const icu::DateFormat *format, Date date)
{
    if (!format)
        return std::nullopt;
    icu::UnicodeString text;
    // ICU counts dates in milliseconds, so 1.5 seconds becomes 1500.
    format->format(date.unixSeconds() * 1000.0, text);
    return fromIcuText(text);
}

namespace {

std::unique_ptr<icu::SimpleDateFormat> patternFormat(icu::DateTimePatternGenerator *generator,
                                                     const icu::Locale &locale,
                                                     const icu::TimeZone &zone,
                                                     const char16_t *skeleton)
{
    if (!generator)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator->getBestPattern(skeleton, status);
    if (U_FAILURE(status))
        return nullptr;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // Without this the formatter would use ICU's default zone, not the Setting's.
    format->setTimeZone(zone);
    return format;
}

} // namespace

QTimeZone qtZone(const QByteArray &timeZone)
{
    const QTimeZone zone(timeZone);
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

Setting::Setting(const QByteArray &icuLocale, const QByteArray &timeZone)
    : locale(icuLocale.constData()),
      zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone.constData())))
{
    UErrorCode status = U_ZERO_ERROR;
    generator.reset(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        generator.reset();
}

std::unique_ptr<icu::SimpleDateFormat> Setting::format(const char16_t *skeleton) const
{
    return patternFormat(generator.get(), locale, *zone, skeleton);
}

} // namespace IcuDateFormats
