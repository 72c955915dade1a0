#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QTimeZone>
#include <memory>
#include <optional>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

// The small steps every ICU date text takes: a formatter from a skeleton such as "jmm" in the
// locale's own pattern, and ICU's text as a QString.
class Date;

namespace IcuDateFormats {

QString fromIcuText(const icu::UnicodeString &text);
// The date in the format's pattern and zone; none without a format.
std::optional<QString> formattedDate(const icu::DateFormat *format, Date date);
// The Olson zone as Qt's; the system's where Qt does not know it.
QTimeZone qtZone(const QByteArray &timeZone);

// What the formatters of one locale and zone are made from.
struct Setting
{
    icu::Locale locale;
    std::unique_ptr<icu::TimeZone> zone;
    // None when ICU has no patterns for the locale.
    std::unique_ptr<icu::DateTimePatternGenerator> generator;

    // ICU's locale name ("en_US") and an Olson zone ("Europe/Berlin").
    Setting(const QByteArray &icuLocale, const QByteArray &timeZone);
    // The locale's pattern for a skeleton such as "jmm"; none when ICU has none.
    std::unique_ptr<icu::SimpleDateFormat> format(const char16_t *skeleton) const;
};

// The texts made for the current locale and zone, made again only when either changed since.
// `Texts` is made from (locale, zone) and answers locale() and timeZone().
template<class Texts> const Texts &forCurrentLocale()
{
    static std::unique_ptr<Texts> cached;
    const QByteArray locale = QLocale().name().toUtf8();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!cached || cached->locale() != locale || cached->timeZone() != zone)
        cached = std::make_unique<Texts>(locale, zone);
    return *cached;
}

} // namespace IcuDateFormats
