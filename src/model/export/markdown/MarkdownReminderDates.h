#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>

// How the Markdown reminder list writes a fire date: ICU's medium date and short time in one
// locale and zone ("Jan 5, 2027, 9:00 AM" in en_US). Main thread only.
class MarkdownReminderDates
{
public:
    // ICU's locale name ("en_US") and an Olson zone ("Europe/Berlin").
    MarkdownReminderDates(QByteArray icuLocale, QByteArray timeZone);
    ~MarkdownReminderDates();

    QString text(Date date) const;

    const QByteArray &locale() const { return m_locale; }
    const QByteArray &timeZone() const { return m_timeZone; }

    // For the current locale and zone, made again only when either changed since.
    static const MarkdownReminderDates &current();

private:
    QByteArray m_locale;
    QByteArray m_timeZone;
    struct Format;

    std::unique_ptr<Format> m_format;
};
