/*
 * Formats reminder dates with an ICU formatter that is built once in the constructor and reused by
 * each call to text.
 */
#include "model/export/markdown/MarkdownReminderDates.h"

#include "model/values/IcuDateFormats.h"

#include <unicode/datefmt.h>

// Defined here to keep ICU types out of the header, which is also why the destructor is defined in
// this file.
struct MarkdownReminderDates::Format
{
    std::unique_ptr<icu::DateFormat> dateTime;
};

MarkdownReminderDates::MarkdownReminderDates(QByteArray icuLocale, QByteArray timeZone)
    : m_locale(std::move(icuLocale)), m_timeZone(std::move(timeZone))
{
    const IcuDateFormats::Setting setting(m_locale, m_timeZone);
    std::unique_ptr<icu::DateFormat> dateTime(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, setting.locale));
    // Without a formatter m_format stays null and text returns an empty string.
    if (!dateTime)
        return;
    dateTime->setTimeZone(*setting.zone);
    m_format = std::make_unique<Format>(std::move(dateTime));
}

MarkdownReminderDates::~MarkdownReminderDates() = default;

QString MarkdownReminderDates::text(Date date) const
{
    if (!m_format)
        return {};
    icu::UnicodeString text;
    // ICU counts in milliseconds, so 1.5 seconds is passed as 1500.
    m_format->dateTime->format(date.unixSeconds() * 1000.0, text);
    return IcuDateFormats::fromIcuText(text);
}

const MarkdownReminderDates &MarkdownReminderDates::current()
{
    return IcuDateFormats::forCurrentLocale<MarkdownReminderDates>();
}
