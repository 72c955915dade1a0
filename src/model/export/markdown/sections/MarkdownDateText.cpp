/*
 * Formats a date through ICU for a given locale and zone, with a shorter overload that supplies
 * the user's own settings.
 */
#include "model/export/markdown/sections/MarkdownDateText.h"

#include "model/values/IcuDateFormats.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

QString markdownDateTimeText(Date date, const QByteArray &icuLocale, const QByteArray &timeZone)
{
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, icu::Locale(icuLocale.constData())));
    if (!format) // ICU without data: still a readable, unambiguous time.
        return date.toIso8601();
    // The format takes ownership of the new zone, so it must not be deleted here.
    format->adoptTimeZone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone.constData())));
    icu::UnicodeString text;
    // ICU counts time in milliseconds as a double, hence the factor of 1000.0.
    format->format(date.unixSeconds() * 1000.0, text);
    return IcuDateFormats::fromIcuText(text);
}

QString markdownDateTimeText(Date date)
{
    return markdownDateTimeText(date, QLocale().name().toUtf8(), QTimeZone::systemTimeZoneId());
}
